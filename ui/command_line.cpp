// SPDX-License-Identifier: MIT
#include "ui/command_line.h"

#include "quorvex_version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace ui {
namespace {

// The options the application object takes off the command line itself, with
// one dash or two, and those of them that take the next argument as their
// value (or one joined with '='): Qt's core, GUI and widget layers', and the
// X11 platform's. The command line is answered before they are taken, so they
// are set aside first. A platform takes only its own: what it leaves is read
// again once the application object exists, and named there if unknown.
struct QtOption {
    std::string_view name;
    bool takesValue;
};

constexpr QtOption qtOptions[] = {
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
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
};

const QtOption *qtOption(const QString &argument) {
    if (!argument.startsWith(u'-'))
        return nullptr;
    const QByteArray spelled = argument.toUtf8();
    std::string_view name(spelled.constData(), spelled.size());
    name.remove_prefix(name.starts_with("--") ? 2 : 1);
    const bool joined = name.find('=') != std::string_view::npos;
    name = name.substr(0, name.find('='));
    for (const QtOption &option : qtOptions)
        if (option.name == name && (option.takesValue || !joined))
            return &option;
    return nullptr;
}

// The arguments as the application object will leave them, on any platform.
QStringList withoutQtOptions(const QStringList &arguments) {
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QtOption *option = i > 0 ? qtOption(arguments[i]) : nullptr;
        if (!option)
            kept << arguments[i];
        else if (option->takesValue && !arguments[i].contains(u'='))
            ++i;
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
    const bool asked = parser.isSet(QStringLiteral("version")) ||
                       parser.isSet(QStringLiteral("help")) ||
                       parser.isSet(QStringLiteral("help-all"));
    if (understood && !asked && !namesNoLanguage(parser))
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
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (asked)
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
