// SPDX-License-Identifier: MIT
// Segments cut to a rectangle: what is left of them, exactly.
#include "ui/clipping.h"

#include "data_rows.h"

#include <QTest>
#include <limits>

namespace {
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
const QRectF bounds(0, 0, 100, 50);
}  // namespace

class TestClipping : public QObject {
    Q_OBJECT
private slots:
    void clipSegment_data();
    void clipSegment();
    void keepsPrecisionFarAway();
};

void TestClipping::clipSegment_data() {
    QTest::addColumn<QLineF>("segment");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QLineF>("expected");
    row("inside", QLineF(10, 10, 90, 40), true, QLineF(10, 10, 90, 40));
    row("on the edges", QLineF(0, 0, 100, 50), true, QLineF(0, 0, 100, 50));
    row("out through the right", QLineF(50, 25, 150, 25), true, QLineF(50, 25, 100, 25));
    row("in from the left", QLineF(-50, 10, 50, 10), true, QLineF(0, 10, 50, 10));
    row("across both sides", QLineF(-100, 20, 200, 20), true, QLineF(0, 20, 100, 20));
    row("diagonal through a corner region", QLineF(-10, -10, 60, 60), true, QLineF(0, 0, 50, 50));
    row("vertical across", QLineF(30, -1e9, 30, 1e9), true, QLineF(30, 0, 30, 50));
    row("direction is kept", QLineF(150, 25, 50, 25), true, QLineF(100, 25, 50, 25));
    row("wholly left", QLineF(-20, 10, -5, 40), false, QLineF());
    row("wholly below", QLineF(10, 60, 90, 70), false, QLineF());
    row("passes by a corner", QLineF(90, -20, 120, 10), false, QLineF());
    row("parallel outside", QLineF(-10, 60, 110, 60), false, QLineF());
    row("point inside", QLineF(5, 5, 5, 5), true, QLineF(5, 5, 5, 5));
    row("point outside", QLineF(-5, 5, -5, 5), false, QLineF());
    row("to infinity", QLineF(50, 25, inf, 25), true, QLineF(50, 25, 100, 25));
    row("infinity to infinity", QLineF(-inf, 10, inf, 10), true, QLineF(0, 10, 100, 10));
    row("down to infinity", QLineF(40, 10, 40, inf), true, QLineF(40, 10, 40, 50));
    row("infinite corner", QLineF(inf, inf, inf, -inf), false, QLineF());
    row("huge both ends, same side", QLineF(1e300, 1e300, 2e300, -1e300), false, QLineF());
    row("NaN x", QLineF(notANumber, 10, 50, 10), false, QLineF());
    row("NaN y", QLineF(10, 10, 50, notANumber), false, QLineF());
}

void TestClipping::clipSegment() {
    QFETCH(QLineF, segment);
    QFETCH(bool, visible);
    QFETCH(QLineF, expected);
    const auto clipped =
        ui::clipSegment(segment.x1(), segment.y1(), segment.x2(), segment.y2(), bounds);
    QCOMPARE(clipped.has_value(), visible);
    if (visible)
        QCOMPARE(*clipped, expected);
}

void TestClipping::keepsPrecisionFarAway() {
    // A steep stroke of a tangent curve: from far below to far above, crossing
    // x = 50 at y = 25. The visible part must still pass through that point.
    const auto clipped = ui::clipSegment(49, 1e15, 51, -1e15 + 50, bounds);
    QVERIFY(clipped.has_value());
    QVERIFY(qAbs(clipped->pointAt(0.5).x() - 50) < 1e-3);
    QVERIFY(clipped->y1() == 50 && clipped->y2() == 0);
}

QTEST_GUILESS_MAIN(TestClipping)
#include "test_clipping.moc"
