// SPDX-License-Identifier: MIT
// Wide polylines with round joins: every inked pixel lies near the line drawn,
// each joint is round and filled, and a stroke of many short segments has
// even edges (the end dots of wide segments stood out of them, most at scale
// 2); and the ink box of printed text, as textInk() gives it.
#include "ui/surface.h"

#include "data_rows.h"

#include <QTest>
#include <cmath>

namespace {

double distanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double t =
        std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

}  // namespace

class RoundJoinsTest : public QObject {
    Q_OBJECT
private slots:
    void widePolylinesHaveNoSpurs_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QPointF>>("points");
        row("5 px, a sharp V", 5, QList<QPointF>{{20, 180}, {100, 20}, {180, 180}});
        row("9 px, a zigzag", 9,
            QList<QPointF>{{10, 100}, {40, 30}, {70, 170}, {100, 30}, {130, 170}});
        // Short steps, as a curve drawn with a step of 1 has them.
        QList<QPointF> cube;
        for (int x = -30; x <= 30; ++x)
            cube.append(QPointF(100 + 3 * x, 100 - x * x * x / 300.0));
        row("5 px, x^3 in steps of 1", 5, cube);
    }

    void widePolylinesHaveNoSpurs() {
        QFETCH(int, width);
        QFETCH(QList<QPointF>, points);
        ui::Surface surface;
        surface.resize(200, 200);
        surface.setDrawWidth(width);
        surface.setRoundJoins(true);
        surface.cls();
        surface.pset(points.front().x(), points.front().y());
        for (qsizetype i = 1; i < points.size(); ++i)
            surface.lineTo(points[i].x(), points[i].y());

        const QImage image = surface.picture().convertToFormat(QImage::Format_RGB32);
        const double dpr = image.devicePixelRatio();
        const double reach = width / 2.0 + 1.0;  // half the pen, and a pixel of rounding
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) > 200)
                    continue;
                ++inked;
                const QPointF at((x + 0.5) / dpr, (y + 0.5) / dpr);
                double nearest = 1e9;
                for (qsizetype i = 1; i < points.size(); ++i)
                    nearest = std::min(nearest, distanceToSegment(at, points[i - 1], points[i]));
                QVERIFY2(nearest <= reach,
                         qPrintable(QStringLiteral("ink at %1, %2, %3 px off the line")
                                        .arg(at.x())
                                        .arg(at.y())
                                        .arg(nearest)));
            }
        QVERIFY(inked > 0);
        // Round and full at every joint: the pixels within the pen's radius less
        // one are all inked.
        for (qsizetype i = 1; i + 1 < points.size(); ++i) {
            const QPointF joint = points[i];
            const double r = width / 2.0 - 1.0;
            for (double dy = -r; dy <= r; dy += 0.5)
                for (double dx = -r; dx <= r; dx += 0.5) {
                    if (dx * dx + dy * dy > r * r)
                        continue;
                    const QPoint pixel(int((joint.x() + dx) * dpr), int((joint.y() + dy) * dpr));
                    QVERIFY2(qGray(image.pixel(pixel)) < 128,
                             qPrintable(
                                 QStringLiteral("a gap at %1, %2").arg(pixel.x()).arg(pixel.y())));
                }
        }
    }

    // A straight stroke drawn as many short segments, as a curve of small
    // steps is: every row of it one run of ink of steady width, with no dot
    // standing out of its edge and no hole at a joint.
    void aStrokeOfShortSegmentsHasEvenEdges_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("step");
        row("5 px, steps of 1.3", 5, 1.3);
        row("5 px, steps of 0.4", 5, 0.4);
        row("9 px, steps of 2.7", 9, 2.7);
    }

    void aStrokeOfShortSegmentsHasEvenEdges() {
        QFETCH(int, width);
        QFETCH(double, step);
        ui::Surface surface;
        surface.resize(200, 200);
        surface.setDrawWidth(width);
        surface.setRoundJoins(true);
        surface.cls();
        const QPointF from(30, 180), to(130, 20);
        const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
        surface.pset(from.x(), from.y());
        const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
        for (double t = step; t < length; t += step)
            surface.lineTo(from.x() + along.x() * t, from.y() + along.y() * t);
        surface.lineTo(to.x(), to.y());

        const QImage image = surface.picture().convertToFormat(QImage::Format_RGB32);
        const double dpr = image.devicePixelRatio();
        int narrowest = 1 << 20, widest = 0;
        for (int y = int(40 * dpr); y < int(160 * dpr); ++y) {
            int runs = 0, inked = 0;
            bool inside = false;
            for (int x = 0; x < image.width(); ++x) {
                const bool ink = qGray(image.pixel(x, y)) < 128;
                runs += ink && !inside;
                inked += ink;
                inside = ink;
            }
            QVERIFY2(runs == 1, qPrintable(QStringLiteral("%1 runs on row %2").arg(runs).arg(y)));
            narrowest = std::min(narrowest, inked);
            widest = std::max(widest, inked);
        }
        QVERIFY2(widest - narrowest <= dpr,
                 qPrintable(QStringLiteral("rows %1 to %2 wide").arg(narrowest).arg(widest)));
    }

    void textInkHoldsWhatPrintPaints() {
        ui::Surface surface;
        surface.resize(300, 120);
        surface.setFontSize(20);
        surface.cls();
        const QString text = QStringLiteral("２π x");
        surface.setCurrentX(40);
        surface.setCurrentY(30);
        surface.print(text);
        const QRectF ink = surface.textInk(text).translated(40, 30);
        QVERIFY(ink.width() > 20 && ink.height() > 10);
        const QImage image = surface.picture().convertToFormat(QImage::Format_RGB32);
        const double dpr = image.devicePixelRatio();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    QVERIFY2(ink.adjusted(-1, -1, 1, 1)
                                 .contains(QPointF((x + 0.5) / dpr, (y + 0.5) / dpr)),
                             qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
    }
};

QTEST_MAIN(RoundJoinsTest)
#include "test_round_joins.moc"
