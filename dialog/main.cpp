// SPDX-License-Identifier: MIT
#include "dialog/program.h"
#include "quorvex_version.h"
#include "ui/application.h"
#include "ui/command_line.h"

int main(int argc, char **argv) {
    const ui::ProgramInfo info{
        "Pelnor draws the graph of one elementary function from the coefficients you type.",
        QUORVEX_VERSION, "pelnor"};
    ui::answerHelpAndVersion(argc, argv, info);  // before the window system is touched
    ui::Application application(argc, argv);
    // An unknown option ends here; the windows speak the language chosen.
    const auto translations = ui::startProgram(info);

    dialog::Program program;
    program.start();
    return application.exec();
}
