// SPDX-License-Identifier: MIT
// A canvas wider than 16-bit twips draws its curves across the whole width.
//
// Run twice: on the default screen, and at scale factor 2 on a 1600 × 1200
// screen (see CMakeLists.txt).
#include "dialog_fixture.h"

#include "data_rows.h"

#include "ui/twips.h"

#include <QTest>
#include <cmath>
#include <functional>

using dialog::testing::Session;

using dialog::testing::Scenario;
using dialog::testing::Typed;

namespace {

// A canvas wider than 65,535 twips (4,369 px at 96 dpi) draws its curve
// across the whole width. The texts keep the curve inside 800 px of height.
Scenario wideCanvas(std::initializer_list<Typed> texts, const char *button, bool bothSides) {
    const std::vector<Typed> typed(texts);
    const QString name = QString::fromLatin1(button);
    return [=](Session &session) {
        dialog::Form1 &form = session.form1();
        const double width = ui::pixelsToTwips(4400);
        ui::sizeClientTwips(&form, width, ui::pixelsToTwips(800));
        QTRY_COMPARE(form.width(), 4400);
        for (const Typed &text : typed)
            session.type(text);
        session.press(name);
        const int firstOffset = bothSides ? -int(std::nearbyint(width / 2)) : 0;
        const std::vector<QPointF> dots = session.dots();
        const int last = int(std::nearbyint(width / 2));
        QCOMPARE(dots.size(), std::size_t(last - firstOffset + 1));
        QCOMPARE(dots.front().x(), width / 2 + firstOffset);
        QCOMPARE(dots.back().x(), width / 2 + last);
        int rightmost = -1;
        for (const QPoint &pixel : session.inkedPixels())
            rightmost = std::max(rightmost, pixel.x());
        QVERIFY2(rightmost >= (4400 - 1) * form.devicePixelRatioF() - 1,
                 qPrintable(QString::number(rightmost)));
    };
}

}  // namespace

class WideCanvas : public dialog::testing::SessionTest {
    Q_OBJECT
private slots:
    void acrossTheWidth_data() {
        QTest::addColumn<Scenario>("scenario");
        row("4,400-px canvas, sine", wideCanvas({}, "SinBtn", true));
        row("4,400-px canvas, square root", wideCanvas({}, "SqrBtn", false));
        row("4,400-px canvas, degree n", wideCanvas({{"Zisuu1Txt", "0.1"}}, "ZisuuBtn", true));
    }

    void acrossTheWidth() {
        QFETCH(Scenario, scenario);
        scenario(*session);
    }
};

QTEST_MAIN(WideCanvas)
#include "test_wide_canvas.moc"
