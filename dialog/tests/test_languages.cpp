// SPDX-License-Identifier: MIT
// Pelnor started as the program starts: the language of the locale or of
// --lang, read back from both windows' captions and from Qt's own menu of a
// coefficient box; and every caption fitting its control in each language.
#include "dialog_fixture.h"

#include "ui/caption_fit.h"
#include "ui/tests/language_start.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using dialog::testing::Session;

namespace {

const ui::ProgramDescription info{"pelnor", "Pelnor", {}};

struct Expected {
    QString title, draw, intro, trigonometric, magnification, xLabel, undo;
};

const Expected japanese{"グラフの描画",
                        "描画",
                        "関数の係数を入力してください　(整数または実数)",
                        "三角関数",
                        "グラフの表示倍率",
                        "X：",
                        "元に戻す(&U)"};
const Expected english{"Draw Graph",
                       "Draw",
                       "Enter the coefficients (integers or decimals)",
                       "Trigonometric functions",
                       "Magnification",
                       "X:",
                       "&Undo"};

template <typename Control> Control *control(QWidget &window, const char *name) {
    auto *found = window.findChild<Control *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

}  // namespace

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void bothWindowsSpeakTheLanguageOfTheStart_data() { language_start::addStartRows(); }

    void bothWindowsSpeakTheLanguageOfTheStart() {
        const auto [translations, inJapanese] = language_start::startFromRow(info);
        const Expected &expected = inJapanese ? japanese : english;
        Session session;
        QWidget &dialog = session.dialog();
        QCOMPARE(session.form1().windowTitle(), QStringLiteral("Pelnor"));  // a name
        QCOMPARE(dialog.windowTitle(), expected.title);
        for (const char *button : {"ZisuuBtn", "SinBtn", "AtanBtn", "SqrBtn"})
            QCOMPARE(control<QPushButton>(dialog, button)->text(), expected.draw);
        QCOMPARE(control<QLabel>(dialog, "Label1")->text(), expected.intro);
        QCOMPARE(control<QGroupBox>(dialog, "Frame1")->title(), expected.trigonometric);
        QCOMPARE(control<QGroupBox>(dialog, "Frame2")->title(), expected.magnification);
        QCOMPARE(control<QLabel>(dialog, "Label5")->text(), expected.xLabel);
        // Formulas and numbers are the same in every language.
        QCOMPARE(control<QLabel>(dialog, "Label2")->text(), QStringLiteral("y = sin("));
        QCOMPARE(control<QLineEdit>(dialog, "SinTxt")->text(), QStringLiteral("1"));

        // Qt's own texts: the menu of a coefficient box.
        const std::unique_ptr<QMenu> menu(
            control<QLineEdit>(dialog, "SinTxt")->createStandardContextMenu());
        QVERIFY(!menu->actions().isEmpty());
        QCOMPARE(menu->actions().constFirst()->text().section(u'\t', 0, 0), expected.undo);
    }

    void captionsFitTheirControls_data() { language_start::addLanguageRows(); }

    void captionsFitTheirControls() {
        const auto translations = language_start::startInRowLanguage(info);
        Session session;
        for (QWidget *window : {static_cast<QWidget *>(&session.dialog()),
                                static_cast<QWidget *>(&session.form1())}) {
            const QStringList overflowing = ui::overflowingCaptions(window);
            QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QStringLiteral("; "))));
        }
    }
};

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
