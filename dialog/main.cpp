// SPDX-License-Identifier: MIT
#include "dialog/program.h"
#include "quorvex_build_info.h"
#include "ui/application.h"
#include "ui/command_line.h"

int main(int argc, char **argv) {
    const ui::ProgramInfo info{
        "Pelnor draws the graph of one elementary function from the coefficients you type.",
        QUORVEX_VERSION};
    ui::answerHelpAndVersion(argc, argv, info);  // before the window system is touched
    ui::Application application(argc, argv);
    ui::readCommandLine(info);  // an unknown option ends here

    pelnor::Program program;
    program.start();
    return application.exec();
}
