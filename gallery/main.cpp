// SPDX-License-Identifier: MIT
#include "gallery/gallery_window.h"
#include "quorvex_version.h"
#include "ui/application.h"
#include "ui/command_line.h"

int main(int argc, char **argv) {
    const ui::ProgramInfo info{"A gallery of twelve preset function graphs, one per button.",
                               QUORVEX_VERSION, "quorvex-graph"};
    ui::answerHelpAndVersion(argc, argv, info);  // before the window system is touched
    ui::Application app(argc, argv);
    // An unknown option ends here; the windows speak the language chosen.
    const auto translations = ui::startProgram(info);

    gallery::Form1 form;
    form.show();
    return app.exec();
}
