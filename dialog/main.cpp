// SPDX-License-Identifier: MIT
#include "dialog/program.h"
#include "quorvex_build_info.h"
#include "ui/application.h"

#include <QCommandLineParser>

int main(int argc, char **argv) {
    ui::Application application(argc, argv);
    QCoreApplication::setApplicationVersion(QUORVEX_VERSION);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Pelnor draws the graph of one elementary function from the coefficients you type.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(application);  // --help, --version and unknown options end here

    pelnor::Program program;
    program.start();
    return application.exec();
}
