// SPDX-License-Identifier: MIT
// The command line every window program's main() answers, run as a program:
// what is answered before any window system is touched (it works with no
// display at all), with which exit status and texts, and what reaches the
// windows once they open.
#include "quorvex_version.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

enum class Screen { None, Offscreen };

struct Run {
    int status = -1;
    QString out, err;
};

Run runProbe(const QStringList &arguments, Screen screen) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(variable));
    if (screen == Screen::Offscreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(COMMAND_LINE_PROBE), arguments);
    Run run;
    if (!probe.waitForFinished(30000)) {
        probe.kill();
        probe.waitForFinished();
        return run;
    }
    if (probe.exitStatus() == QProcess::NormalExit)
        run.status = probe.exitCode();
    run.out = QString::fromUtf8(probe.readAllStandardOutput());
    run.err = QString::fromUtf8(probe.readAllStandardError());
    return run;
}

const QString version = QStringLiteral("ui_command_line_probe " QUORVEX_VERSION "\n");
const QString opened = QStringLiteral("^windows open, left to right: \\[\\]\n"
                                      "went on past a failure\n$");

}  // namespace

Q_DECLARE_METATYPE(Screen)

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Each row: the arguments, the screen there is, the exit status, and
    // patterns of the standard output (empty: nothing printed) and error
    // (empty: not looked at).
    void answers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString exactVersion = u'^' + QRegularExpression::escape(version) + u'$';
        const QString help =
            QStringLiteral("^Usage: \\S*ui_command_line_probe \\[options\\]\n"
                           "A probe of the programs' command line\\.\n\nOptions:\n");
        const auto unknown = [](const char *name) {
            return QStringLiteral("^ui_command_line_probe: Unknown option '%1'\\.\n$")
                .arg(QRegularExpression::escape(QString::fromLatin1(name)));
        };
        const Screen none = Screen::None, offscreen = Screen::Offscreen;
        QTest::newRow("--version") << QStringList{"--version"} << none << 0 << exactVersion << "";
        QTest::newRow("-v") << QStringList{"-v"} << none << 0 << exactVersion << "";
        QTest::newRow("-hv: the version first")
            << QStringList{"-hv"} << none << 0 << exactVersion << "";
        QTest::newRow("-vh") << QStringList{"-vh"} << none << 0 << exactVersion << "";
        QTest::newRow("--help") << QStringList{"--help"} << none << 0 << help << "";
        QTest::newRow("--help among Qt's options")
            << QStringList{"-style", "fusion", "-reverse", "--help", "-platform", "xcb"} << none
            << 0 << help << "";
        QTest::newRow("--help before a wrong --lang")
            << QStringList{"--help", "--lang", "fr"} << none << 0 << help << "";
        QTest::newRow("--no-such-option")
            << QStringList{"--no-such-option"} << none << 1 << "" << unknown("no-such-option");
        QTest::newRow("-x") << QStringList{"-x"} << none << 1 << "" << unknown("x");
        QTest::newRow("-?: help on Windows only")
            << QStringList{"-?"} << none << 1 << "" << unknown("?");
        QTest::newRow("-hx: the unknown letter before the help")
            << QStringList{"-hx"} << none << 1 << "" << unknown("x");
        QTest::newRow("-platform's own word as an option of ours")
            << QStringList{"-platform", "offscreen", "--platform-x"} << none << 1 << ""
            << unknown("platform-x");
        QTest::newRow("--lang without its value")
            << QStringList{"--lang"} << none << 1 << ""
            << "^ui_command_line_probe: Missing value after '--lang'\\.\n$";
        QTest::newRow("--lang fr") << QStringList{"--lang", "fr"} << none << 1 << ""
                                   << "^ui_command_line_probe: --lang takes ja or en, not 'fr'\n$";
        QTest::newRow("--lang=") << QStringList{"--lang="} << none << 1 << ""
                                 << "^ui_command_line_probe: --lang takes ja or en, not ''\n$";
        QTest::newRow("no option") << QStringList{} << offscreen << 0 << opened << "";
        QTest::newRow("--lang en") << QStringList{"--lang", "en"} << offscreen << 0
                                   << "^windows open, left to right: \\[--lang en\\]\n"
                                   << "";
        QTest::newRow("--lang=JA") << QStringList{"--lang=JA"} << offscreen << 0
                                   << "^windows open, left to right: \\[--lang=JA\\]\n"
                                   << "";
        QTest::newRow("-platform offscreen, with no display")
            << QStringList{"-platform", "offscreen"} << none << 0 << opened << "";
        QTest::newRow("--platform offscreen")
            << QStringList{"--platform", "offscreen"} << none << 0 << opened << "";
        QTest::newRow("-style and -style=")
            << QStringList{"-style", "fusion", "-style=windows"} << offscreen << 0 << opened << "";
        QTest::newRow("-reverse reaches Qt")
            << QStringList{"-reverse"} << offscreen << 0 << "^windows open, right to left: \\[\\]\n"
            << "";
        QTest::newRow("a word that is no option stays")
            << QStringList{"picture", "--", "--after"} << offscreen << 0
            << "^windows open, left to right: \\[picture -- --after\\]\n"
            << "";
        // The X11 platform's own option, which the offscreen one leaves: named
        // once the application object has taken what it knows, letter by
        // letter as a run of short options.
        QTest::newRow("-geometry on the offscreen platform")
            << QStringList{"-geometry", "100x100"} << offscreen << 1 << ""
            << "(^|\n)ui_command_line_probe: Unknown options: g, e, o, m, e, t, r, y\\.\n$";
    }

    void answers() {
        QFETCH(QStringList, arguments);
        QFETCH(Screen, screen);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Run run = runProbe(arguments, screen);
        QCOMPARE(run.status, status);
        if (out.isEmpty())
            QCOMPARE(run.out, QString());
        else
            QVERIFY2(QRegularExpression(out).match(run.out).hasMatch(), qPrintable(run.out));
        if (!err.isEmpty())
            QVERIFY2(QRegularExpression(err).match(run.err).hasMatch(), qPrintable(run.err));
    }

    // Every way of asking for help prints the one text: the program's own
    // options with --lang among them, and none of Qt's.
    void everyHelpIsTheSame() {
        const Run help = runProbe({"--help"}, Screen::None);
        QCOMPARE(help.status, 0);
        QVERIFY2(QRegularExpression(
                     QStringLiteral("\n  -h, --help +Displays help on commandline options\\.\n"
                                    ".*\n  -v, --version +Displays version information\\.\n"
                                    "  --lang <ja\\|en> +The language of the windows: ja "))
                     .match(help.out)
                     .hasMatch(),
                 qPrintable(help.out));
        QVERIFY2(!help.out.contains(QStringLiteral("platform")), qPrintable(help.out));
        for (const QStringList &arguments :
             {QStringList{"-h"}, QStringList{"--help-all"}, QStringList{"--help", "--help-all"}}) {
            const Run run = runProbe(arguments, Screen::None);
            QCOMPARE(run.status, 0);
            QCOMPARE(run.out, help.out);
        }
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
