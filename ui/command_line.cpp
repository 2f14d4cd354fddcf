// SPDX-License-Identifier: MIT
#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstring>

namespace ui {
namespace {

void describe(QCommandLineParser *parser, const ProgramInfo &info) {
    QCoreApplication::setApplicationVersion(QString::fromUtf8(info.version));
    parser->setApplicationDescription(QString::fromUtf8(info.description));
    parser->addHelpOption();
    parser->addVersionOption();
}

bool asksForHelpOrVersion(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (std::strcmp(arg, "--") == 0)
            return false;
        for (const char *option : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            if (std::strcmp(arg, option) == 0)
                return true;
    }
    return false;
}

}  // namespace

void answerHelpAndVersion(int argc, char **argv, const ProgramInfo &info) {
    if (!asksForHelpOrVersion(argc, argv))
        return;
    // A core application reads the arguments and names the program, and
    // opens no connection to a display.
    QCoreApplication core(argc, argv);
    QCommandLineParser parser;
    describe(&parser, info);
    // Qt's own options (-platform, -style) may stand among the arguments:
    // they are no error here, the window system reads them later.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(0);
}

void readCommandLine(const ProgramInfo &info) {
    QCommandLineParser parser;
    describe(&parser, info);
    parser.process(*QCoreApplication::instance());
}

}  // namespace ui
