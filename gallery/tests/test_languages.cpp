// SPDX-License-Identifier: MIT
// graph started as the program starts: the language of the locale or of
// --lang, read back from its captions, its status line, the labels it draws
// and a message box of Qt's own; and every caption fitting its button.
#include "gallery_fixture.h"

#include "ui/caption_fit.h"
#include "ui/tests/language_start.h"

#include <QMessageBox>
#include <QStatusBar>

using gallery::testing::ShownForm;

namespace {

const ui::ProgramDescription info{"quorvex-graph", "graph", {}};

struct Expected {
    QString title, arcTangent, status, twoPi, cancel;
};

const Expected japanese{"いろいろなグラフ", "アークtan", "ボタンを押すとグラフが表示されます",
                        "２π", "キャンセル"};
const Expected english{"Graph Gallery", "arctan", "Press a button to draw its graph", "2π",
                       "Cancel"};

}  // namespace

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void theWindowSpeaksTheLanguageOfTheStart_data() { language_start::addStartRows(); }

    void theWindowSpeaksTheLanguageOfTheStart() {
        const auto [translations, inJapanese] = language_start::startFromRow(info);
        const Expected &expected = inJapanese ? japanese : english;
        ShownForm shown;
        QCOMPARE(shown.form().windowTitle(), expected.title);
        QCOMPARE(shown.button("Command9").text(), expected.arcTangent);
        QCOMPARE(shown.button("Command2").text(), QStringLiteral("sin"));  // the same everywhere
        auto *status = shown.form().findChild<QStatusBar *>("StatusBar");
        QVERIFY(status);
        QCOMPARE(status->currentMessage(), expected.status);

        // The sine's frame prints "２π" at x = 6, in full-width digits in Japanese only.
        shown.picture().setRecording(true);
        shown.picture().clearOps();
        QTest::mouseClick(&shown.button("Command2"), Qt::LeftButton);
        QStringList printed;
        for (const ui::DrawOp &op : shown.picture().ops())
            if (op.kind == ui::DrawOp::Print)
                printed << op.text;
        QVERIFY2(printed.contains(expected.twoPi), qPrintable(printed.join(u' ')));
        QVERIFY(printed.contains(QStringLiteral("π")));

        // A box of Qt's own with its standard buttons, as the program's start left Qt.
        QMessageBox box(QMessageBox::Question, QStringLiteral("graph"), QStringLiteral("?"),
                        QMessageBox::Ok | QMessageBox::Cancel, &shown.form());
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), expected.cancel);
    }

    void captionsFitTheirButtons_data() { language_start::addLanguageRows(); }

    void captionsFitTheirButtons() {
        const auto translations = language_start::startInRowLanguage(info);
        ShownForm shown;
        const QStringList overflowing = ui::overflowingCaptions(&shown.form());
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
