// SPDX-License-Identifier: MIT
#include "gallery/gallery_window.h"
#include "quorvex_build_info.h"
#include "ui/application.h"

#include <QCommandLineParser>

int main(int argc, char **argv) {
    ui::Application app(argc, argv);
    QCoreApplication::setApplicationVersion(QUORVEX_VERSION);
    QCommandLineParser parser;
    parser.setApplicationDescription("A gallery of twelve preset function graphs, one per button.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);  // --help, --version and unknown options end here

    gallery::Form1 form;
    form.show();
    return app.exec();
}
