// SPDX-License-Identifier: MIT
// The windows take the shared layer's keyboard habits: Return on a focused
// button clicks it, Return in a coefficient box presses its row's button,
// and full-width forms (as a Japanese input method delivers them) read as
// their ASCII in every box. One row for each visits every control; the
// layer's own tests hold the cases.
//
// Run twice: on the default screen, and at scale factor 2 on a 1600 × 1200
// screen (see CMakeLists.txt).
#include "dialog_fixture.h"

#include "data_rows.h"
#include "input_method.h"
#include "scenario_steps.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

using dialog::testing::Session;

using dialog::testing::Scenario;

namespace {

// Presses the button, then wipes the canvas and sends `key` to the dialog:
// what the key draws must be what the press drew.
void drawsWhatAPressDraws(Session &session, const QString &button,
                          const std::function<void()> &key) {
    session.press(button);
    const std::vector<QPointF> clicked = session.dots();
    QVERIFY(!clicked.empty());

    session.form1().refresh();
    session.form1().clearOps();
    session.dialog().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&session.dialog()));
    key();
    QCOMPARE(session.dots(), clicked);
    QVERIFY(!session.inkedPixels().empty());
}

// A key on the focused button draws what a click draws.
Scenario keyClicks(const char *button, Qt::Key key) {
    const QString name = QString::fromLatin1(button);
    return [=](Session &session) {
        auto *target = session.dialog().findChild<QPushButton *>(name);
        QVERIFY(target);
        drawsWhatAPressDraws(session, name, [&] {
            target->setFocus();
            QTest::keyClick(target, key);
        });
    };
}

// Return or Enter in a coefficient box draws what its row's button draws,
// with the focus kept in the box.
Scenario keyInBox(const char *box, const char *button, Qt::Key key) {
    const QString boxName = QString::fromLatin1(box), buttonName = QString::fromLatin1(button);
    return [=](Session &session) {
        session.type(boxName, QStringLiteral("2"));
        QLineEdit *edit = session.box(boxName);
        drawsWhatAPressDraws(session, buttonName, [&] {
            edit->setFocus();
            QTest::keyClick(edit, key);
        });
        QCOMPARE(QApplication::focusWidget(), edit);
    };
}

// Return in a magnification box draws nothing: it belongs to no row.
Scenario keyInMagnification(const char *box) {
    const QString boxName = QString::fromLatin1(box);
    return [=](Session &session) {
        session.dialog().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&session.dialog()));
        session.box(boxName)->setFocus();
        QTest::keyClick(session.box(boxName), Qt::Key_Return);
        QVERIFY(session.dots().empty());
        QVERIFY(session.inkedPixels().empty());
    };
}

// A box with full-width text draws what it draws with the ASCII text, with
// the same value labels.
Scenario fullWidth(const char *box, const char *wide, const char *ascii, const char *button) {
    const QString boxName = QString::fromLatin1(box), buttonName = QString::fromLatin1(button);
    const QString wideText = QString::fromUtf8(wide), asciiText = QString::fromLatin1(ascii);
    return [=](Session &session) {
        const auto labels = [&] {
            QStringList shown;
            for (const char *name : {"ValueLbl", "ValueLbl2"}) {
                dialog::CanvasLabel *label = session.label(QString::fromLatin1(name));
                shown << (label->isVisible() ? label->text() : QString());
            }
            return shown;
        };
        session.type(boxName, asciiText);
        session.press(buttonName);
        const std::vector<QPointF> expected = session.dots();
        const QStringList expectedLabels = labels();
        QVERIFY(!expected.empty());

        commitText(session.box(boxName), wideText);
        QCOMPARE(session.box(boxName)->text(), wideText);
        session.press(buttonName);
        QCOMPARE(session.dots(), expected);
        QCOMPARE(labels(), expectedLabels);
    };
}

}  // namespace

class KeyboardInput : public dialog::testing::SessionTest {
    Q_OBJECT
private slots:
    void keys_data() {
        QTest::addColumn<Scenario>("scenario");
        Steps<Session> buttons, boxes, wide;
        for (const char *button :
             {"ZisuuBtn", "SinBtn", "CosBtn", "TanBtn", "LogBtn", "EBtn", "AtanBtn", "SqrBtn"})
            buttons.emplace_back(button, keyClicks(button, Qt::Key_Return));
        row("Return on every button", inTurn<Session>(buttons));

        // A coefficient box presses its row's button.
        const std::pair<const char *, const char *> rows[] = {
            {"Zisuu1Txt", "ZisuuBtn"}, {"Zisuu2Txt", "ZisuuBtn"}, {"Zisuu3Txt", "ZisuuBtn"},
            {"SinTxt", "SinBtn"},      {"CosTxt", "CosBtn"},      {"TanTxt", "TanBtn"},
            {"LogTxt", "LogBtn"},      {"ETxt", "EBtn"},          {"AtanTxt", "AtanBtn"},
            {"SqrTxt", "SqrBtn"},
        };
        for (const auto &[box, button] : rows)
            boxes.emplace_back(box, keyInBox(box, button, Qt::Key_Return));
        row("Return in every coefficient box", inTurn<Session>(boxes));
        row("Return in BairitsuXTxt", keyInMagnification("BairitsuXTxt"));
        row("Return in BairitsuYTxt", keyInMagnification("BairitsuYTxt"));

        // Full-width forms in every number box.
        const char *const texts[][4] = {
            {"SinTxt", "２", "2", "SinBtn"},          {"CosTxt", "－１", "-1", "CosBtn"},
            {"TanTxt", "０．５", "0.5", "TanBtn"},    {"LogTxt", "２", "2", "LogBtn"},
            {"ETxt", "　１．５　", "1.5", "EBtn"},    {"AtanTxt", "３", "3", "AtanBtn"},
            {"SqrTxt", "４Ｅ－１", "0.4", "SqrBtn"},  {"Zisuu1Txt", "－０．５", "-0.5", "ZisuuBtn"},
            {"Zisuu2Txt", "２", "2", "ZisuuBtn"},     {"Zisuu3Txt", "－１．５", "-1.5", "ZisuuBtn"},
            {"BairitsuXTxt", "５０", "50", "SinBtn"}, {"BairitsuYTxt", "＋２００", "200", "CosBtn"},
        };
        for (const auto &[box, text, ascii, button] : texts)
            wide.emplace_back(QString::fromLatin1(box) + QLatin1Char(' ') + QString::fromUtf8(text),
                              fullWidth(box, text, ascii, button));
        row("full-width forms in every number box", inTurn<Session>(wide));
    }

    void keys() {
        QFETCH(Scenario, scenario);
        scenario(*session);
    }
};

QTEST_MAIN(KeyboardInput)
#include "test_keyboard_input.moc"
