// SPDX-License-Identifier: MIT
#include "plotter/plotter_window.h"
#include "plotter/preferences.h"
#include "quorvex_build_info.h"
#include "ui/application.h"
#include "ui/platform.h"

#include <QCommandLineParser>

int main(int argc, char **argv) {
    ui::Application application(argc, argv);
    QCoreApplication::setApplicationVersion(QUORVEX_VERSION);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Ostrevin plots up to four expressions of x, evaluated by the Quorvex35 engine.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(application);  // --help, --version and unknown options end here

    ui::enterProgramFolder();
    plotter::rememberPreferences(true);
    plotter::Sample4 window;
    window.show();  // its first resize draws the first plot
    return application.exec();
}
