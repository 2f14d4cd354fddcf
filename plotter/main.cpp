// SPDX-License-Identifier: MIT
#include "plotter/plotter_window.h"
#include "plotter/preferences.h"
#include "quorvex_version.h"
#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/program_folder.h"

int main(int argc, char **argv) {
    const ui::ProgramInfo info{
        "Ostrevin plots up to four expressions of x, evaluated by the Quorvex35 engine.",
        QUORVEX_VERSION, "ostrevin"};
    ui::answerHelpAndVersion(argc, argv, info);  // before the window system is touched
    ui::Application application(argc, argv);
    // An unknown option ends here; the windows speak the language chosen.
    const auto translations = ui::startProgram(info);

    ui::enterProgramFolder();
    plotter::rememberPreferences(true);
    plotter::Sample4 window;
    window.show();  // its first resize draws the first plot
    return application.exec();
}
