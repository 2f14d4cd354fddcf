// SPDX-License-Identifier: MIT
#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ui {
namespace {

void describe(QCommandLineParser *parser, const ProgramInfo &info) {
    QCoreApplication::setApplicationVersion(QString::fromUtf8(info.version));
    parser->setApplicationDescription(QString::fromUtf8(info.description));
    parser->addHelpOption();
    parser->addVersionOption();
    parser->addOption(QCommandLineOption(
        QStringLiteral("lang"),
        QStringLiteral("The language of the windows: ja (Japanese) or en (English). Without it, "
                       "the locale's: Japanese for ja and for C or POSIX, English for any other."),
        QStringLiteral("ja|en")));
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

std::unique_ptr<Translations> startProgram(const ProgramInfo &info) {
    return startProgram(info, QCoreApplication::arguments());
}

std::unique_ptr<Translations> startProgram(const ProgramInfo &info, const QStringList &arguments) {
    QCommandLineParser parser;
    describe(&parser, info);
    parser.process(arguments);
    Language language = userLanguage();
    if (parser.isSet(QStringLiteral("lang"))) {
        const QString code = parser.value(QStringLiteral("lang"));
        const auto named = languageNamed(code);
        if (!named) {
            std::fprintf(stderr, "%s: --lang takes ja or en, not '%s'\n",
                         qPrintable(QCoreApplication::applicationName()), qPrintable(code));
            std::exit(EXIT_FAILURE);
        }
        language = *named;
    }
    return std::make_unique<Translations>(language, QString::fromLatin1(info.catalog));
}

}  // namespace ui
