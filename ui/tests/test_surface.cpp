// SPDX-License-Identifier: MIT
// The drawing surface: what each operation leaves in the picture, in which
// units, and what reaches the screen. Run at one and at two device pixels per
// pixel (QT_SCALE_FACTOR=2); pixels are checked over every device pixel of a
// logical one.
#include "ui/surface.h"
#include "ui/twips.h"

#include "data_rows.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

using ui::DrawOp;
using ui::PenStyle;
using ui::Surface;

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
const QColor white(Qt::white);
const QColor black(Qt::black);
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

// Whether every device pixel of the logical pixel (x, y) has the colour.
bool isColour(const QImage &image, int x, int y, const QColor &colour) {
    const int dpr = qRound(image.devicePixelRatio());
    for (int dy = 0; dy < dpr; ++dy)
        for (int dx = 0; dx < dpr; ++dx) {
            const QPoint at(x * dpr + dx, y * dpr + dy);
            if (!image.rect().contains(at) || image.pixelColor(at) != colour)
                return false;
        }
    return true;
}

// Logical pixels whose device pixels are not all the back colour.
int markedPixels(const QImage &image, const QRect &area, const QColor &back = white) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!isColour(image, x, y, back))
                ++count;
    return count;
}

// The logical bounding box of everything not in the back colour.
QRect inkBounds(const QImage &image, const QColor &back = white) {
    const int dpr = qRound(image.devicePixelRatio());
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != back)
                bounds |= QRect(x / dpr, y / dpr, 1, 1);
    return bounds;
}

}  // namespace

class TestSurface : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pictureHasTheDevicePixelsOfTheWidget();
    void units_data();
    void units();
    void userFrameMapsOntoTheWidget();
    void userFrameFollowsAResize();

    void lineDrawsItsPixelsInItsColour();
    void lineMovesThePositionAndLineToStartsThere();
    void wideLineCoversItsWidth();
    void wideJointsAreRound();
    void wideCurvesAreTheirSegmentsAndDots_data();
    void wideCurvesAreTheirSegmentsAndDots();
    void drawWidthOutOfRange();
    void dottedPenLeavesGaps();
    void psetDrawsADotOfThePenWidth_data();
    void psetDrawsADotOfThePenWidth();
    void fillBoxFillsBetweenItsCorners_data();
    void fillBoxFillsBetweenItsCorners();

    void printPlacesTextTopLeftAndAdvancesALine();
    void printInAFrameWithYGrowingUp();
    void fontSizeChangesTheLineHeight();

    void clsClearsAndResetsThePosition();
    void refreshErasesThePictureButKeepsLineObjects();
    void resizeKeepsThePictureTopLeft();
    void screenShowsThePicture();

    void extremeCoordinatesDrawNoWrapAround_data();
    void extremeCoordinatesDrawNoWrapAround();
    void extremeDotsAndTextDrawNothing();

    void surfaceWithoutAreaKeepsNoStrayPixels();
    void printUsesTheWidgetFontUntilOneIsSet();
    void recordsOperationsOnlyWhenAsked();
    void keepsTheOperationsSinceTheLastClear();
    void lineObjectsInTwips();
    void mouseSignalsCarryButtonsShiftAndUnits();
    void failingMouseHandlerEndsThatEventOnly();

private:
    std::unique_ptr<Surface> surface;
};

void TestSurface::init() {
    surface = std::make_unique<Surface>();
    surface->resize(200, 100);
    surface->cls();
}

void TestSurface::cleanup() { surface.reset(); }

void TestSurface::pictureHasTheDevicePixelsOfTheWidget() {
    const double dpr = surface->devicePixelRatioF();
    const QImage &picture = surface->picture();
    QCOMPARE(picture.devicePixelRatio(), dpr);
    QCOMPARE(picture.size(), QSize(qRound(200 * dpr), qRound(100 * dpr)));
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == "2")
        QCOMPARE(dpr, 2.0);
    QCOMPARE(markedPixels(picture, QRect(0, 0, 200, 100)), 0);
}

void TestSurface::units_data() {
    QTest::addColumn<int>("units");  // 0 pixels, 1 twips
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPointF>("expectedPx");
    const double t = ui::twipsPerPixel();
    row("pixels origin", 0, QPointF(0, 0), QPointF(0, 0));
    row("pixels", 0, QPointF(30, 40), QPointF(30, 40));
    row("twips", 1, QPointF(30 * t, 40 * t), QPointF(30, 40));
    row("twips fraction", 1, QPointF(7.5 * t, 0), QPointF(7.5, 0));
}

void TestSurface::units() {
    QFETCH(int, units);
    QFETCH(QPointF, point);
    QFETCH(QPointF, expectedPx);
    const double perPixel = units == 1 ? ui::twipsPerPixel() : 1.0;
    if (units == 1)
        surface->scaleTwips();
    else
        surface->scalePixels();
    QCOMPARE(surface->toPixels(point.x(), point.y()), expectedPx);
    QCOMPARE(surface->fromPixels(expectedPx), point);
    QCOMPARE(surface->scaleWidth(), 200 * perPixel);
    QCOMPARE(surface->scaleHeight(), 100 * perPixel);
    QCOMPARE(surface->scaleLeft(), 0.0);
    QCOMPARE(surface->scaleTop(), 0.0);
}

void TestSurface::userFrameMapsOntoTheWidget() {
    surface->scale(-7, 1, 7, -1);
    QCOMPARE(surface->scaleWidth(), 14.0);
    QCOMPARE(surface->scaleHeight(), -2.0);
    QCOMPARE(surface->scaleLeft(), -7.0);
    QCOMPARE(surface->scaleTop(), 1.0);
    QCOMPARE(surface->toPixels(0, 0), QPointF(100, 50));
    QCOMPARE(surface->toPixels(-7, 1), QPointF(0, 0));
    QCOMPARE(surface->toPixels(7, -1), QPointF(200, 100));
    QCOMPARE(surface->toPixels(3.5, 0.5), QPointF(150, 25));  // y grows upwards
    QCOMPARE(surface->fromPixels(QPointF(150, 25)), QPointF(3.5, 0.5));

    surface->pset(0, 0, red);
    const QImage &picture = surface->picture();
    QVERIFY(isColour(picture, 100, 50, red));
    QCOMPARE(markedPixels(picture, QRect(0, 0, 200, 100)), 1);
}

void TestSurface::userFrameFollowsAResize() {
    surface->scale(0, 0, 10, 10);
    surface->resize(400, 50);
    QCOMPARE(surface->scaleWidth(), 10.0);
    QCOMPARE(surface->toPixels(5, 5), QPointF(200, 25));
}

void TestSurface::lineDrawsItsPixelsInItsColour() {
    surface->line(10, 20, 50, 20, red);
    surface->line(60, 10, 60, 40);  // the fore colour, black by default
    const QImage &picture = surface->picture();
    for (int x = 10; x <= 50; ++x)
        QVERIFY2(isColour(picture, x, 20, red), qPrintable(QString::number(x)));
    for (int y = 10; y <= 40; ++y)
        QVERIFY(isColour(picture, 60, y, black));
    QCOMPARE(markedPixels(picture, QRect(0, 0, 200, 100)), 41 + 31);
    QCOMPARE(surface->foreColor(), black);  // a colour given to one line is that line's only
}

void TestSurface::lineMovesThePositionAndLineToStartsThere() {
    surface->line(10, 10, 30, 10, blue);
    QCOMPARE(surface->currentX(), 30.0);
    QCOMPARE(surface->currentY(), 10.0);
    surface->lineTo(30, 40, red);
    QCOMPARE(surface->currentX(), 30.0);
    QCOMPARE(surface->currentY(), 40.0);
    const QImage &picture = surface->picture();
    QVERIFY(isColour(picture, 30, 25, red));
    QVERIFY(isColour(picture, 30, 40, red));
    QVERIFY(isColour(picture, 20, 10, blue));
}

void TestSurface::wideLineCoversItsWidth() {
    surface->setDrawWidth(5);
    surface->line(20, 50, 180, 50, blue);
    const QImage &picture = surface->picture();
    int covered = 0;
    for (int y = 40; y <= 60; ++y)
        if (isColour(picture, 100, y, blue))
            ++covered;
    QCOMPARE(covered, 5);
    QVERIFY(isColour(picture, 100, 48, blue));
    QVERIFY(isColour(picture, 100, 52, blue));
    QVERIFY(isColour(picture, 100, 46, white));
    QVERIFY(isColour(picture, 100, 54, white));
    // Round ends: half the width beyond each end point on the line, less off it.
    QVERIFY(isColour(picture, 182, 50, blue));
    QVERIFY(isColour(picture, 183, 50, white));
    QVERIFY(isColour(picture, 18, 50, blue));
    QVERIFY(isColour(picture, 17, 50, white));
    QVERIFY(isColour(picture, 182, 48, white));  // the corner is cut
}

void TestSurface::wideJointsAreRound() {
    // Two segments meeting at a right angle leave no notch at the outer corner.
    surface->setDrawWidth(7);
    surface->line(40, 60, 100, 60, red);
    surface->lineTo(100, 20, red);
    const QImage &picture = surface->picture();
    QVERIFY(isColour(picture, 102, 62, red));  // inside the rounded outer corner
    QVERIFY(isColour(picture, 103, 60, red));
    QVERIFY(isColour(picture, 100, 63, red));
    QVERIFY(isColour(picture, 103, 63, white));  // beyond it
}

void TestSurface::wideCurvesAreTheirSegmentsAndDots_data() {
    QTest::addColumn<int>("width");
    for (int width : {2, 3, 8, 25, 100})
        QTest::addRow("%d", width) << width;
}

// Curves of short segments in two colours, crossing: the picture is each
// segment's flat-ended stroke and a dot at each end (the pixels whose centres
// lie within half the width of the point), painted in order, whichever way
// the surface gets there.
void TestSurface::wideCurvesAreTheirSegmentsAndDots() {
    QFETCH(int, width);
    if (surface->picture().devicePixelRatio() != 1)
        QSKIP("the reference is painted at one device pixel per pixel");
    surface->resize(400, 300);
    surface->cls();
    using Curve = std::pair<QColor, std::vector<QPointF>>;
    std::vector<Curve> curves;
    const auto wave = [](double phase, double amplitude, double x0, double step, int count) {
        std::vector<QPointF> points;
        for (int i = 0; i < count; ++i) {
            const double x = x0 + i * step;
            points.emplace_back(x, std::round(150 + amplitude * std::sin(phase + x / 23.0)));
        }
        return points;
    };
    curves.emplace_back(red, wave(0, 80, 60, 1, 280));
    curves.emplace_back(blue, wave(2, 60, 70, 1.5, 180));
    // Red again from where the blue one ended: its dots are painted whole
    // over the blue ones, however near.
    std::vector<QPointF> again{curves.back().second.back()};
    for (int i = 1; i < 100; ++i)
        again.emplace_back(again[0].x() - 2 * i, again[0].y() + std::round(40 * std::sin(i / 9.0)));
    curves.emplace_back(red, again);
    QImage reference(400, 300, QImage::Format_RGB32);
    reference.fill(white);
    QPainter painter(&reference);
    const double r = width / 2.0;
    const auto dot = [&](QPointF at, const QColor &color) {
        const double cx = width % 2 ? std::floor(at.x()) + 0.5 : std::round(at.x());
        const double cy = width % 2 ? std::floor(at.y()) + 0.5 : std::round(at.y());
        for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
            for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x) {
                const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                if (dx * dx + dy * dy <= r * r && reference.rect().contains(x, y))
                    reference.setPixelColor(x, y, color);
            }
    };
    surface->setDrawWidth(width);
    QPointF lastEnd(-1, -1);
    for (const auto &[color, points] : curves) {
        QPen pen(color, width);
        pen.setCapStyle(Qt::FlatCap);
        for (std::size_t i = 1; i < points.size(); ++i) {
            surface->line(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(),
                          color);
            painter.setPen(pen);
            painter.drawLine(points[i - 1], points[i]);
            // A segment that goes on from where the last one ended shares its dot.
            if (i == 1 && points[0] != lastEnd)
                dot(points[0], color);
            dot(points[i], color);
        }
        lastEnd = points.back();
    }
    painter.end();
    const QImage &picture = surface->picture();
    int wrong = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (picture.pixel(x, y) != reference.pixel(x, y)) {
                if (!wrong)
                    first = QPoint(x, y);
                ++wrong;
            }
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at (%2, %3)")
                                        .arg(wrong)
                                        .arg(first.x())
                                        .arg(first.y())));
}

void TestSurface::drawWidthOutOfRange() {
    surface->setDrawWidth(0);
    QCOMPARE(surface->drawWidth(), 1);
    surface->setDrawWidth(-5);
    QCOMPARE(surface->drawWidth(), 1);
    surface->pset(10, 10, red);
    QCOMPARE(inkBounds(surface->picture()), QRect(10, 10, 1, 1));

    // A width a user typed, far beyond any plot's: kept as set, painted as wide as the widest pen.
    surface->cls();
    surface->setDrawWidth(32767);
    QCOMPARE(surface->drawWidth(), 32767);
    surface->resize(300, 300);
    surface->pset(150, 150, blue);
    QCOMPARE(inkBounds(surface->picture()).size(), QSize(ui::widestPen, ui::widestPen));
}

void TestSurface::dottedPenLeavesGaps() {
    surface->setPenStyle(PenStyle::Dot);
    surface->line(10, 30, 109, 30);
    surface->line(150, 0, 150, 99);
    const QImage &picture = surface->picture();
    int dots = 0;
    for (int x = 10; x <= 109; ++x) {
        if (isColour(picture, x, 30, black))
            ++dots;
        // one on, one off: never two neighbours
        if (x > 10)
            QVERIFY(!(isColour(picture, x, 30, black) && isColour(picture, x - 1, 30, black)));
    }
    QVERIFY2(dots >= 45 && dots <= 55, qPrintable(QString::number(dots)));
    QCOMPARE(markedPixels(picture, QRect(0, 29, 149, 1)), 0);  // nothing beside the line
    QCOMPARE(markedPixels(picture, QRect(0, 31, 149, 1)), 0);
    const int vertical = markedPixels(picture, QRect(150, 0, 1, 100));
    QVERIFY2(vertical >= 45 && vertical <= 55, qPrintable(QString::number(vertical)));

    surface->setPenStyle(PenStyle::Solid);
    surface->line(10, 70, 109, 70);
    QCOMPARE(markedPixels(surface->picture(), QRect(10, 70, 100, 1)), 100);
}

void TestSurface::psetDrawsADotOfThePenWidth_data() {
    QTest::addColumn<int>("width");
    row("one pixel", 1);
    row("three", 3);
    row("five", 5);
}

void TestSurface::psetDrawsADotOfThePenWidth() {
    QFETCH(int, width);
    surface->setDrawWidth(width);
    surface->setForeColor(red);
    surface->pset(100, 50);
    QCOMPARE(surface->currentX(), 100.0);
    QCOMPARE(surface->currentY(), 50.0);
    const QImage &picture = surface->picture();
    const QRect ink = inkBounds(picture);
    QVERIFY(isColour(picture, 100, 50, red));
    QCOMPARE(ink.width(), width);
    QCOMPARE(ink.height(), width);
    // centred on the point
    QVERIFY(std::abs(ink.center().x() - 100) <= 1);
    QVERIFY(std::abs(ink.center().y() - 50) <= 1);
}

void TestSurface::fillBoxFillsBetweenItsCorners_data() {
    QTest::addColumn<QRectF>("corners");  // x1, y1 as the top-left, x2, y2 as width and height
    QTest::addColumn<bool>("userFrame");
    QTest::addColumn<QRect>("ink");
    row("pixels", QRectF(10, 20, 30, 40), false, QRect(10, 20, 20, 20));
    row("corners the other way round", QRectF(30, 40, 10, 20), false, QRect(10, 20, 20, 20));
    // -7..7 across 200 pixels, 1..-1 down 100: (0, 0) is the centre.
    row("a frame with y up", QRectF(0, 0, 3.5, -0.5), true, QRect(100, 50, 50, 25));
    row("far beyond the surface", QRectF(-1e300, -inf, 1e300, inf), false, QRect(0, 0, 200, 100));
    row("not a number", QRectF(notANumber, 0, 50, 50), false, QRect());
    row("empty", QRectF(20, 20, 20, 60), false, QRect());
}

void TestSurface::fillBoxFillsBetweenItsCorners() {
    QFETCH(QRectF, corners);
    QFETCH(bool, userFrame);
    QFETCH(QRect, ink);
    if (userFrame)
        surface->scale(-7, 1, 7, -1);
    surface->setRecording(true);
    surface->fillBox(corners.x(), corners.y(), corners.width(), corners.height(), red);
    QCOMPARE(inkBounds(surface->picture()), ink);
    if (!ink.isEmpty()) {
        QVERIFY(isColour(surface->picture(), ink.left(), ink.top(), red));
        QVERIFY(isColour(surface->picture(), ink.right(), ink.bottom(), red));
    }
    // Recorded with both corners, and kept for a replay of the picture.
    QCOMPARE(surface->ops().size(), std::size_t(1));
    QCOMPARE(surface->ops()[0].kind, DrawOp::Fill);
    QCOMPARE(surface->ops()[0].color, red);
    QCOMPARE(surface->pictureOps().back().kind, DrawOp::Fill);
}

void TestSurface::printPlacesTextTopLeftAndAdvancesALine() {
    surface->setFontSize(12);
    surface->setCurrentX(40);
    surface->setCurrentY(20);
    surface->print("HH");
    const QRect ink = inkBounds(surface->picture());
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.left() >= 40 && ink.left() <= 43, qPrintable(QString::number(ink.left())));
    // Capital letters start a little below the top of the line (its internal leading).
    QVERIFY2(ink.top() >= 20 && ink.top() <= 26, qPrintable(QString::number(ink.top())));
    QCOMPARE(surface->currentX(), 0.0);
    const double advanced = surface->currentY() - 20;
    QVERIFY2(advanced >= ink.height() && advanced < 3 * ink.height(),
             qPrintable(QString::number(advanced)));

    // The next line starts exactly where the first ended.
    const double second = surface->currentY();
    surface->print("HH");
    QCOMPARE(surface->currentY() - second, advanced);
    const QRect both = inkBounds(surface->picture());
    QCOMPARE(both.left(), 0 + (ink.left() - 40));
}

void TestSurface::printInAFrameWithYGrowingUp() {
    surface->scale(-7, 1, 7, -1);
    surface->setCurrentX(0.2);
    surface->setCurrentY(-0.01);
    surface->print("0");
    const QPointF at = surface->toPixels(0.2, -0.01);
    const QRect ink = inkBounds(surface->picture());
    QVERIFY(!ink.isEmpty());
    QVERIFY(ink.left() >= std::floor(at.x()) && ink.left() <= at.x() + 4);
    QVERIFY(ink.top() >= std::floor(at.y()) && ink.top() <= at.y() + 8);
    QCOMPARE(surface->currentX(), -7.0);
    QVERIFY(surface->currentY() < -0.01);  // the next line is below, so lower in this frame
}

void TestSurface::fontSizeChangesTheLineHeight() {
    surface->setFontSize(8);
    surface->print("x");
    const double small = surface->currentY();
    surface->setCurrentY(0);
    surface->setFontSize(20);
    surface->print("x");
    QVERIFY(surface->currentY() > 2 * small);
}

void TestSurface::clsClearsAndResetsThePosition() {
    surface->scale(-32, 20, 32, -20);
    surface->line(-32, 0, 32, 0, red);
    surface->setCurrentX(5);
    surface->setCurrentY(5);
    QVERIFY(markedPixels(surface->picture(), QRect(0, 0, 200, 100)) > 0);
    surface->setBackColor(Qt::yellow);
    surface->cls();
    QCOMPARE(surface->currentX(), -32.0);
    QCOMPARE(surface->currentY(), 20.0);
    QCOMPARE(markedPixels(surface->picture(), QRect(0, 0, 200, 100), Qt::yellow), 0);
}

void TestSurface::refreshErasesThePictureButKeepsLineObjects() {
    surface->show();
    QVERIFY(QTest::qWaitForWindowExposed(surface.get()));
    ui::LineObject *axis = surface->addLineObject("Line1");
    axis->x1 = 0;
    axis->y1 = 80;
    axis->x2 = 199;
    axis->y2 = 80;
    surface->updateLineObjects();
    surface->line(0, 10, 199, 10, red);
    surface->refresh();

    QCOMPARE(markedPixels(surface->picture(), QRect(0, 0, 200, 100)), 0);
    QCOMPARE(surface->lineObject("Line1"), axis);
    const QImage screen = surface->grab().toImage();
    QVERIFY(isColour(screen, 100, 80, black));
    QVERIFY(isColour(screen, 100, 10, white));

    // cls leaves the line controls too.
    surface->cls();
    QVERIFY(isColour(surface->grab().toImage(), 50, 80, black));
}

void TestSurface::resizeKeepsThePictureTopLeft() {
    surface->setBackColor(Qt::white);
    surface->line(0, 0, 199, 99, red);
    surface->pset(199, 99, blue);
    surface->resize(300, 150);
    const QImage &picture = surface->picture();
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(300, 150));
    QVERIFY(isColour(picture, 0, 0, red));
    QVERIFY(isColour(picture, 199, 99, blue));
    QCOMPARE(markedPixels(picture, QRect(201, 0, 99, 150)), 0);
    QCOMPARE(markedPixels(picture, QRect(0, 101, 300, 49)), 0);

    surface->resize(50, 20);
    QCOMPARE(surface->picture().deviceIndependentSize().toSize(), QSize(50, 20));
    surface->resize(200, 100);
    QVERIFY(isColour(surface->picture(), 10, 5, red));      // kept inside the smaller size
    QVERIFY(isColour(surface->picture(), 199, 99, white));  // cut off, so gone
}

void TestSurface::screenShowsThePicture() {
    surface->show();
    QVERIFY(QTest::qWaitForWindowExposed(surface.get()));
    surface->line(20, 30, 120, 30, blue);
    surface->pset(150, 70, red);
    const QImage screen = surface->grab().toImage();
    QVERIFY(isColour(screen, 70, 30, blue));
    QVERIFY(isColour(screen, 150, 70, red));
    QCOMPARE(markedPixels(screen, QRect(0, 0, 200, 100)), 102);
    // Drawing goes on after the surface was painted.
    surface->line(20, 60, 120, 60, blue);
    QVERIFY(isColour(surface->grab().toImage(), 70, 60, blue));
}

void TestSurface::extremeCoordinatesDrawNoWrapAround_data() {
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("y2");
    QTest::addColumn<QRect>("expected");  // the logical pixels that must be drawn, exactly
    row("far right", 10.0, 50.0, 1e300, 50.0, QRect(10, 50, 190, 1));
    row("far left", -1e300, 50.0, 10.0, 50.0, QRect(0, 50, 11, 1));
    row("both infinite", -inf, 50.0, inf, 50.0, QRect(0, 50, 200, 1));
    row("down to infinity", 70.0, 30.0, 70.0, inf, QRect(70, 30, 1, 70));
    row("32-bit wrap point", 20.0, 40.0, 4294967316.0, 40.0, QRect(20, 40, 180, 1));
    row("16-bit wrap point", 20.0, 40.0, 65556.0, 40.0, QRect(20, 40, 180, 1));
    row("wholly outside", 1e20, 1e20, 2e20, 3e20, QRect());
    row("NaN start", notANumber, 50.0, 100.0, 50.0, QRect());
    row("NaN end", 10.0, 50.0, 100.0, notANumber, QRect());
    row("infinite both ends same side", inf, 10.0, inf, 90.0, QRect());
}

void TestSurface::extremeCoordinatesDrawNoWrapAround() {
    QFETCH(double, x1);
    QFETCH(double, y1);
    QFETCH(double, x2);
    QFETCH(double, y2);
    QFETCH(QRect, expected);
    surface->line(x1, y1, x2, y2, red);
    const QImage &picture = surface->picture();
    QCOMPARE(markedPixels(picture, QRect(0, 0, 200, 100)), expected.width() * expected.height());
    if (!expected.isEmpty())
        QCOMPARE(inkBounds(picture), expected);
}

void TestSurface::extremeDotsAndTextDrawNothing() {
    surface->scale(-7, 1, 7, -1);
    surface->setDrawWidth(5);
    surface->pset(1e300, 0);
    surface->pset(notANumber, 0);
    surface->pset(0, -inf);
    surface->setCurrentX(notANumber);
    surface->print("never");
    surface->setCurrentX(0);
    surface->setCurrentY(1e200);
    surface->print("never");
    // Segments far beyond a tiny frame: the tan curve's strokes.
    surface->line(-1, 1e16, 1, -1e16);
    const QImage &picture = surface->picture();
    const QRect ink = inkBounds(picture);
    QCOMPARE(ink.left(), 98);  // only the near-vertical stroke through the centre
    QCOMPARE(ink.right(), 102);
    QCOMPARE(ink.top(), 0);
    QCOMPARE(ink.bottom(), 99);
}

void TestSurface::surfaceWithoutAreaKeepsNoStrayPixels() {
    // A minimised window leaves its surface without height; what is drawn
    // then must not show up in a corner once it has its size again.
    surface->scale(-7, 1, 7, -1);
    surface->resize(200, 0);
    QCOMPARE(surface->scaleWidth(), 14.0);
    surface->setDrawWidth(5);
    surface->line(-7, 1, 7, -1, red);
    surface->pset(0, 0, red);
    surface->print("x");
    surface->resize(200, 100);
    QCOMPARE(markedPixels(surface->picture(), QRect(0, 0, 200, 100)), 0);
    surface->line(-7, 0, 7, 0, red);
    QVERIFY(isColour(surface->picture(), 100, 50, red));
}

void TestSurface::printUsesTheWidgetFontUntilOneIsSet() {
    QFont big = surface->font();
    big.setPointSize(30);
    surface->setFont(big);
    surface->print("x");
    const double widgetLine = surface->currentY();
    surface->cls();
    surface->setFontSize(8);
    surface->print("x");
    QVERIFY(widgetLine > 2 * surface->currentY());
}

void TestSurface::recordsOperationsOnlyWhenAsked() {
    surface->line(1, 2, 3, 4);
    QVERIFY(surface->ops().empty());
    surface->setRecording(true);
    surface->scale(-7, 1, 7, -1);
    surface->cls();
    surface->setDrawWidth(3);
    surface->setPenStyle(PenStyle::Dot);
    surface->line(-7, 0, 7, 0, red);
    surface->pset(3.5, 0.5);
    surface->print("x");
    surface->refresh();
    const auto &ops = surface->ops();
    QCOMPARE(ops.size(), std::size_t(5));
    QCOMPARE(ops[0].kind, DrawOp::Cls);
    QCOMPARE(ops[1].kind, DrawOp::Line);
    QCOMPARE(ops[1].from, QPointF(-7, 0));
    QCOMPARE(ops[1].to, QPointF(7, 0));
    QCOMPARE(ops[1].fromPx, QPointF(0, 50));
    QCOMPARE(ops[1].toPx, QPointF(200, 50));
    QCOMPARE(ops[1].color, red);
    QCOMPARE(ops[1].width, 3);
    QCOMPARE(ops[1].style, PenStyle::Dot);
    QCOMPARE(ops[2].kind, DrawOp::PSet);
    QCOMPARE(ops[2].fromPx, QPointF(150, 25));
    QCOMPARE(ops[3].kind, DrawOp::Print);
    QCOMPARE(ops[3].text, QString("x"));
    QCOMPARE(ops[3].from, QPointF(3.5, 0.5));  // where the point left the position
    QCOMPARE(ops[4].kind, DrawOp::Refresh);
    surface->clearOps();
    QVERIFY(surface->ops().empty());
}

void TestSurface::keepsTheOperationsSinceTheLastClear() {
    // Recording off: the picture's own operations are kept all the same.
    surface->line(1, 2, 3, 4, Qt::red);
    surface->cls();
    surface->setDrawWidth(200);
    surface->line(5, 6, 7, 8, Qt::blue);
    surface->pset(9, 10);
    surface->setCurrentX(11);
    surface->setCurrentY(12);
    surface->print(QStringLiteral("ab"));
    QVERIFY(surface->ops().empty());
    const std::vector<DrawOp> &kept = surface->pictureOps();
    QCOMPARE(kept.size(), std::size_t(4));
    QCOMPARE(kept[0].kind, DrawOp::Cls);
    QCOMPARE(kept[1].kind, DrawOp::Line);
    QCOMPARE(kept[1].color, QColor(Qt::blue));
    QCOMPARE(kept[1].fromPx, QPointF(5, 6));
    QCOMPARE(kept[1].width, 200);
    QCOMPARE(kept[1].penWidth, ui::widestPen);  // as painted
    QVERIFY(!kept[1].font);
    QCOMPARE(kept[2].kind, DrawOp::PSet);
    QCOMPARE(kept[3].kind, DrawOp::Print);
    QCOMPARE(kept[3].fromPx, QPointF(11, 12));
    QVERIFY(kept[3].font);
    QCOMPARE(*kept[3].font, surface->font());

    // Each way of wiping the picture starts the list again.
    surface->refresh();
    QCOMPARE(surface->pictureOps().size(), std::size_t(1));
    QCOMPARE(surface->pictureOps()[0].kind, DrawOp::Refresh);
    surface->line(1, 1, 2, 2);
    surface->setBackColor(Qt::green);
    QVERIFY(surface->pictureOps().empty());
    surface->line(1, 1, 2, 2);
    surface->cls();
    QCOMPARE(surface->pictureOps().size(), std::size_t(1));

    // In a user frame the pixel positions follow it.
    surface->scale(0, 10, 20, 0);
    surface->line(5, 5, 10, 0);
    QCOMPARE(surface->pictureOps().back().fromPx, QPointF(50, 50));
    QCOMPARE(surface->pictureOps().back().toPx, QPointF(100, 100));
}

void TestSurface::lineObjectsInTwips() {
    surface->scaleTwips();
    const double t = ui::twipsPerPixel();
    QCOMPARE(surface->scaleWidth(), 200 * t);
    ui::LineObject *stroke = surface->addLineObject("Line3");
    stroke->x1 = 40 * t;
    stroke->y1 = 60 * t;
    stroke->x2 = 160 * t;
    stroke->y2 = 60 * t;
    stroke->color = blue;
    QCOMPARE(surface->addLineObject("Line3"), stroke);  // one control per name
    QCOMPARE(surface->lineObject("Line4"), nullptr);
    surface->updateLineObjects();
    const QImage screen = surface->grab().toImage();
    QVERIFY(isColour(screen, 100, 60, blue));
    QVERIFY(isColour(screen, 100, 61, white));
    QCOMPARE(markedPixels(surface->picture(), QRect(0, 0, 200, 100)),
             0);  // not part of the picture

    // Moved far beyond the window, it is clipped, not wrapped.
    stroke->x2 = 1e300;
    stroke->y1 = stroke->y2 = 20 * t;
    surface->updateLineObjects();
    const QImage moved = surface->grab().toImage();
    QCOMPARE(markedPixels(moved, QRect(0, 0, 200, 100)), 160);
}

void TestSurface::mouseSignalsCarryButtonsShiftAndUnits() {
    surface->show();
    QVERIFY(QTest::qWaitForWindowExposed(surface.get()));
    surface->scale(-7, 1, 7, -1);
    QSignalSpy pressed(surface.get(), &Surface::mousePressed);
    QSignalSpy moved(surface.get(), &Surface::mouseMoved);
    QSignalSpy released(surface.get(), &Surface::mouseReleased);

    QTest::mousePress(surface.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    QTest::mouseMove(surface.get(), QPoint(150, 25));
    QTest::mouseRelease(surface.get(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 25));
    QTest::mousePress(surface.get(), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier,
                      QPoint(20, 10));
    QTest::mouseRelease(surface.get(), Qt::RightButton, Qt::NoModifier, QPoint(20, 10));
    QTest::mouseClick(surface.get(), Qt::MiddleButton, Qt::AltModifier, QPoint(190, 90));

    const auto expect = [](const QList<QVariant> &signal, int button, int shift, double x,
                           double y) {
        QCOMPARE(signal.size(), 4);
        QCOMPARE(signal[0].toInt(), button);
        QCOMPARE(signal[1].toInt(), shift);
        QCOMPARE(signal[2].toDouble(), x);
        QCOMPARE(signal[3].toDouble(), y);
    };
    QCOMPARE(pressed.count(), 3);
    expect(pressed[0], 1, 0, 0.0, 0.0);
    expect(pressed[1], 2, 3, -5.6, 0.8);
    expect(pressed[2], 4, 4, 6.3, -0.8);
    QVERIFY(!moved.isEmpty());
    expect(moved.last(), 1, 0, 3.5, 0.5);  // the buttons held while moving
    expect(released[0], 1, 0, 3.5, 0.5);
    expect(released[1], 2, 0, -5.6, 0.8);
}

void TestSurface::failingMouseHandlerEndsThatEventOnly() {
    surface->show();
    QVERIFY(QTest::qWaitForWindowExposed(surface.get()));
    int presses = 0;
    connect(surface.get(), &Surface::mousePressed, this, [&] {
        ++presses;
        throw std::runtime_error("a drag handler's failure");
    });
    QTest::mousePress(surface.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(surface.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mousePress(surface.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(presses, 2);
}

QTEST_MAIN(TestSurface)
#include "test_surface.moc"
