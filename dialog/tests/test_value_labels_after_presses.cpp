// SPDX-License-Identifier: MIT
// The value labels after sequences of presses: never at a stale place,
// never a cut number, never beside a curve that was not drawn.
//
// Run twice: on the default screen, and at scale factor 2 on a 1600 × 1200
// screen (see CMakeLists.txt).
#include "dialog_fixture.h"

#include "data_rows.h"

#include "ui/twips.h"

#include <QFontMetricsF>
#include <QTest>
#include <cmath>
#include <functional>

using dialog::testing::centreX;
using dialog::testing::centreY;
using dialog::testing::Session;

using dialog::testing::Scenario;
using dialog::testing::Typed;

namespace {

// Presses the button after typing, then checks one value label: hidden when
// `caption` is null, else shown with that caption at that place.
Scenario
labelAfter(std::initializer_list<std::pair<std::initializer_list<Typed>, const char *>> presses,
           const char *labelName, const char *caption, double left = 0, double top = 0) {
    std::vector<std::pair<std::vector<Typed>, QString>> steps;
    for (const auto &[texts, button] : presses)
        steps.emplace_back(std::vector<Typed>(texts), QString::fromLatin1(button));
    const QString name = QString::fromLatin1(labelName);
    const QString expected = caption ? QString::fromUtf8(caption) : QString();
    const bool shown = caption != nullptr;
    return [=](Session &session) {
        for (const auto &[texts, button] : steps) {
            for (const Typed &typed : texts)
                session.type(typed);
            session.press(button);
        }
        dialog::CanvasLabel *label = session.label(name);
        QCOMPARE(label->isVisible(), shown);
        if (!shown)
            return;
        QCOMPARE(label->text(), expected);
        QCOMPARE(label->left(), float(left));
        QCOMPARE(label->top(), float(top));
        // As wide as the caption, as high as it was designed.
        const double needed = QFontMetricsF(label->font(), label).horizontalAdvance(expected);
        QVERIFY2(
            label->width() >= needed,
            qPrintable(QStringLiteral("%1 px for %2 px of text").arg(label->width()).arg(needed)));
        QCOMPARE(label->height(), ui::twipsToPixelsRounded(375));
        QCOMPARE(label->x(), ui::twipsToPixelsRounded(left));
    };
}

// A press after a press that showed the family's labels: the new one draws
// nothing and shows neither label.
Scenario drawsNothingAfter(std::initializer_list<Typed> first, std::initializer_list<Typed> second,
                           const char *button) {
    const std::vector<Typed> before(first), after(second);
    const QString name = QString::fromLatin1(button);
    return [=](Session &session) {
        for (const Typed &typed : before)
            session.type(typed);
        session.press(name);
        QVERIFY(!session.dots().empty());
        QVERIFY(session.label(QStringLiteral("ValueLbl"))->isVisible() ||
                session.label(QStringLiteral("ValueLbl2"))->isVisible());
        for (const Typed &typed : after)
            session.type(typed);
        session.press(name);
        QVERIFY(session.dots().empty());
        QVERIFY(session.inkedPixels().empty());
        QVERIFY(!session.label(QStringLiteral("ValueLbl"))->isVisible());
        QVERIFY(!session.label(QStringLiteral("ValueLbl2"))->isVisible());
    };
}

}  // namespace

class ValueLabelsAfterPresses : public dialog::testing::SessionTest {
    Q_OBJECT
private slots:
    void afterPresses_data() {
        QTest::addColumn<Scenario>("scenario");
        // A value label whose place cannot be set is hidden.
        row("root ten million units left, after 1, 1, 1",
            labelAfter({{{}, "ZisuuBtn"}, {{{"Zisuu1Txt", "0.0000001"}}, "ZisuuBtn"}}, "ValueLbl2",
                       nullptr));
        row("its y-intercept still shown",
            labelAfter({{{}, "ZisuuBtn"}, {{{"Zisuu1Txt", "0.0000001"}}, "ZisuuBtn"}}, "ValueLbl",
                       "1", centreX, centreY - 1000));
        row("log intercept ten million units right, after 1",
            labelAfter({{{}, "LogBtn"}, {{{"LogTxt", "0.0000001"}}, "LogBtn"}}, "ValueLbl",
                       nullptr));
        row("log intercept of a zero coefficient",
            labelAfter({{{}, "LogBtn"}, {{{"LogTxt", "0"}}, "LogBtn"}}, "ValueLbl", nullptr));
        row("constant 40 at 1000 twips a unit",
            labelAfter({{{}, "ZisuuBtn"}, {{{"Zisuu3Txt", "40"}}, "ZisuuBtn"}}, "ValueLbl",
                       nullptr));

        // A value label is as wide as its caption, which has at most six
        // significant digits.
        row("cube root of 2",
            labelAfter({{{{"Zisuu2Txt", "3"}, {"Zisuu3Txt", "-2"}}, "ZisuuBtn"}}, "ValueLbl2",
                       "1.25992", centreX + 1000 * std::cbrt(2.0), centreY));
        row("square root of 3",
            labelAfter({{{{"Zisuu2Txt", "2"}, {"Zisuu3Txt", "-3"}}, "ZisuuBtn"}}, "ValueLbl2",
                       "1.73205", centreX + 1000 * std::sqrt(3.0), centreY));
        row("minus ten million at 0.00001 %",
            labelAfter({{{{"Zisuu1Txt", "0.0000001"}, {"BairitsuXTxt", "0.00001"}}, "ZisuuBtn"}},
                       "ValueLbl2", "-10000000", centreX - 1e7 * 0.0001, 251 * 15));
        row("a third", labelAfter({{{{"LogTxt", "3"}}, "LogBtn"}}, "ValueLbl", "0.333333",
                                  centreX + 1000.0 / 3, centreY));
        row("constant -1234.56 at 0.1 %",
            labelAfter({{{{"Zisuu3Txt", "-1234.56"}, {"BairitsuYTxt", "0.1"}}, "ZisuuBtn"}},
                       "ValueLbl", "-1234.56", centreX, centreY + 1234.56));
        row("constant -32768 at 0.1 %, below the canvas",
            labelAfter({{{{"Zisuu3Txt", "-32768"}, {"BairitsuYTxt", "0.1"}}, "ZisuuBtn"}},
                       "ValueLbl", nullptr));

        // A press that draws nothing for want of a number shows no value.
        row("log abc after 2", drawsNothingAfter({{"LogTxt", "2"}}, {{"LogTxt", "abc"}}, "LogBtn"));
        row("e abc after 1", drawsNothingAfter({}, {{"ETxt", "abc"}}, "EBtn"));
        row("constant abc after 3",
            drawsNothingAfter({{"Zisuu3Txt", "3"}}, {{"Zisuu3Txt", "abc"}}, "ZisuuBtn"));
        row("constant beyond a double after 3",
            drawsNothingAfter({{"Zisuu3Txt", "3"}}, {{"Zisuu3Txt", "1e400"}}, "ZisuuBtn"));
        row("coefficient abc after 1", drawsNothingAfter({}, {{"Zisuu1Txt", "abc"}}, "ZisuuBtn"));
        row("exponent empty after 1", drawsNothingAfter({}, {{"Zisuu2Txt", ""}}, "ZisuuBtn"));
    }

    void afterPresses() {
        QFETCH(Scenario, scenario);
        scenario(*session);
    }
};

QTEST_MAIN(ValueLabelsAfterPresses)
#include "test_value_labels_after_presses.moc"
