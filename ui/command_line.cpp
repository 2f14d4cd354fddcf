// SPDX-License-Identifier: MIT
#include "ui/command_line.h"

#include "quorvex_version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace ui {
namespace {

// The options the application object takes off the command line itself, with
// one dash or two, and whether each takes a value (the next argument, or one
// joined with '='). The command line is answered before they are taken, so
// they are set aside first; a platform takes only its own, and what it leaves
// is read again once the application object exists, and named there.
struct QtOption {
    const char *name;
    bool takesValue;
};

constexpr QtOption qtOptions[] = {
    // Qt's core, GUI and widget layers, on every platform
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"widgetcount", false},
    {"testability", false},
    {"qdebug", false},
    {"qdevel", false},
    // the X11 platform's
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false}};

// How many arguments a Qt option spans: 0 when the argument is none of them.
qsizetype spanOfQtOption(QStringView argument) {
    if (!argument.startsWith(u'-'))
        return 0;
    argument = argument.sliced(argument.startsWith(u"--") ? 2 : 1);
    const qsizetype equals = argument.indexOf(u'=');
    const QStringView name = equals < 0 ? argument : argument.first(equals);
    for (const QtOption &option : qtOptions)
        if (name == QLatin1String(option.name)) {
            if (!option.takesValue)
                return equals < 0 ? 1 : 0;
            return equals < 0 ? 2 : 1;
        }
    return 0;
}

// The arguments as the application object will leave them, on any platform.
QStringList withoutQtOptions(const QStringList &arguments) {
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size();) {
        const qsizetype span = i > 0 ? spanOfQtOption(arguments[i]) : 0;
        if (span == 0)
            kept << arguments[i++];
        else
            i += span;
    }
    return kept;
}

void describe(QCommandLineParser *parser, const ProgramDescription &program) {
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEX_VERSION));
    parser->setApplicationDescription(QString::fromUtf8(program.description));
    parser->addHelpOption();
    parser->addVersionOption();
    parser->addOption(QCommandLineOption(
        QStringLiteral("lang"),
        QStringLiteral("The language of the windows: ja (Japanese) or en (English). Without it, "
                       "the locale's: Japanese for ja and for C or POSIX, English for any other."),
        QStringLiteral("ja|en")));
}

bool namesNoLanguage(const QCommandLineParser &parser) {
    return parser.isSet(QStringLiteral("lang")) &&
           !languageNamed(parser.value(QStringLiteral("lang")));
}

[[noreturn]] void refuseLanguage(const QCommandLineParser &parser) {
    std::fprintf(stderr, "%s: --lang takes ja or en, not '%s'\n",
                 qPrintable(QCoreApplication::applicationName()),
                 qPrintable(parser.value(QStringLiteral("lang"))));
    std::exit(EXIT_FAILURE);
}

}  // namespace

void answerCommandLine(int argc, char **argv, const ProgramDescription &program) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    describe(&parser, program);
    const bool understood = parser.parse(withoutQtOptions(arguments));
    const bool version = parser.isSet(QStringLiteral("version"));
    const bool help =
        parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
    if (understood && !version && !help && !namesNoLanguage(parser))
        return;
    // A core application names the program for the answer, and opens no
    // connection to a display.
    QCoreApplication core(argc, argv);
    if (!understood) {
        // The same words as the parser's own answer after the windows' start.
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(parser.errorText()));
        std::exit(EXIT_FAILURE);
    }
    if (version)
        parser.showVersion();
    if (help)
        parser.showHelp(0);
    refuseLanguage(parser);
}

std::unique_ptr<Translations> startProgram(const ProgramDescription &program,
                                           const QStringList &arguments) {
    QCommandLineParser parser;
    describe(&parser, program);
    parser.process(arguments);
    if (namesNoLanguage(parser))
        refuseLanguage(parser);
    const Language language = parser.isSet(QStringLiteral("lang"))
                                  ? *languageNamed(parser.value(QStringLiteral("lang")))
                                  : userLanguage();
    return std::make_unique<Translations>(language, QString::fromUtf8(program.command));
}

}  // namespace ui
