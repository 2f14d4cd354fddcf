// SPDX-License-Identifier: MIT
// The surface's picture as an SVG document: rendered back, it draws what the
// surface drew on the screen, pixel for pixel but for the smoothing of edges.
// Run at one and at two device pixels per pixel (QT_SCALE_FACTOR=2); the
// document is rendered at the picture's device size.
#include "ui/surface.h"
#include "ui/svg_picture.h"
#include "ui/tests/rendered_svg.h"

#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

using ui::PenStyle;
using ui::Surface;

namespace {

constexpr int surfaceWidth = 320, surfaceHeight = 240;

QImage screenPicture(const Surface &surface) {
    return surface.picture().convertToFormat(QImage::Format_RGB32);
}

QImage svgOf(const Surface &surface) {
    return rendered_svg::render(ui::svgPicture(surface, QStringLiteral("test")),
                                surface.picture().size());
}

// The tolerance. Smoothing spreads a mark's colour over the pixels its edge
// crosses, and the screen's unsmoothed painter puts a slanted edge up to a
// pixel from where the smoothed one falls: a thin slanted line smoothed over
// two pixels keeps little more than half its colour in either. So each pixel
// of either picture must have, in every channel, a value within the range
// the other picture shows within one pixel of it (over its eight neighbours
// at one device pixel per pixel), widened by that range again on either
// side and by 8 levels. A mark that is missing, added, in another colour, or
// two pixels or more from the screen's falls outside it, as the other
// picture is all one colour around it. Where marks of two colours cross, the
// unsmoothed painter and the smoothing each give a pixel or two to the other
// colour: one pixel in 10000 may fall outside.
struct Mismatch {
    int count = 0;
    QPoint first;
};

Mismatch outsideNeighbourhood(const QImage &image, const QImage &other, int reach) {
    Mismatch found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            std::array<int, 3> low{255, 255, 255}, high{0, 0, 0};
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    const QPoint at(x + dx, y + dy);
                    if (!other.rect().contains(at))
                        continue;
                    const QRgb pixel = other.pixel(at);
                    const std::array<int, 3> value{qRed(pixel), qGreen(pixel), qBlue(pixel)};
                    for (std::size_t c = 0; c < 3; ++c) {
                        low[c] = std::min(low[c], value[c]);
                        high[c] = std::max(high[c], value[c]);
                    }
                }
            const QRgb pixel = image.pixel(x, y);
            const std::array<int, 3> value{qRed(pixel), qGreen(pixel), qBlue(pixel)};
            bool inside = true;
            for (std::size_t c = 0; c < 3; ++c) {
                const int slack = 8 + (high[c] - low[c]);
                inside = inside && value[c] >= low[c] - slack && value[c] <= high[c] + slack;
            }
            if (!inside && found.count++ == 0)
                found.first = QPoint(x, y);
        }
    return found;
}

QString describe(const char *which, const Mismatch &mismatch, const QImage &a, const QImage &b) {
    if (!mismatch.count)
        return {};
    return QStringLiteral("%1: %2 pixels, the first at (%3, %4): %5 against %6; ")
        .arg(QLatin1String(which))
        .arg(mismatch.count)
        .arg(mismatch.first.x())
        .arg(mismatch.first.y())
        .arg(QColor(a.pixel(mismatch.first)).name(), QColor(b.pixel(mismatch.first)).name());
}

// Pixels that differ at all, for a picture whose every edge lies between
// whole pixels.
int differingPixels(const QImage &a, const QImage &b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

int pixelsOf(const QImage &image, const QColor &color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == color.rgb();
    return count;
}

// ---- pictures with each kind of operation ----------------------------------

const QColor blue(0, 0, 255), red(220, 0, 0), green(0, 140, 0), grey(150, 150, 150);

// Directions every way round, so that a rule that holds one way only shows.
void star(Surface &s, double cx, double cy, double reach) {
    for (int i = 0; i < 12; ++i) {
        const double angle = i * M_PI / 6 + 0.2;
        s.line(cx, cy, cx + reach * std::cos(angle), cy + reach * std::sin(angle));
    }
}

void thinLines(Surface &s) {
    s.setForeColor(blue);
    star(s, 80, 80, 60);
    s.line(10.4, 200.6, 300.2, 200.6);  // fractional ends
    s.line(310, 10, 310, 230);
    s.setForeColor(red);
    s.line(160, 150, 170, 150);
    for (int i = 0; i < 40; ++i)  // a curve of short segments
        s.lineTo(170 + i * 3.5, 150 - 30 * std::sin(i / 5.0));
}

void dottedLines(Surface &s) {
    s.setPenStyle(PenStyle::Dot);
    s.setForeColor(Qt::black);
    s.line(0, 120, surfaceWidth - 1, 120);
    s.line(160, 0, 160, surfaceHeight - 1);
    s.line(10.5, 10.5, 150.5, 100.5);
    s.setForeColor(grey);
    for (int row = 20; row < 240; row += 50)
        s.line(170, row, 310, row);
    star(s, 240, 180, 50);
}

void widePens(Surface &s) {
    const std::array<int, 6> widths{2, 3, 4, 5, 8, 15};
    for (std::size_t i = 0; i < widths.size(); ++i) {
        s.setDrawWidth(widths[i]);
        s.setForeColor(i % 2 ? red : blue);
        const double y = 25 + 35 * static_cast<double>(i);
        // Down, up, flat and steep: each continues the last and shares its dot.
        s.line(15, y, 55, y + 20);
        s.lineTo(95, y - 5);
        s.lineTo(135, y - 5);
        s.lineTo(145, y + 25);
        s.line(170.3, y + 3.7, 300.6, y - 8.2);  // a fresh start at fractional ends
    }
}

void roundJoins(Surface &s) {
    s.setRoundJoins(true);
    for (const int width : {5, 6}) {
        s.setDrawWidth(width);
        s.setForeColor(width == 5 ? green : red);
        const double top = width == 5 ? 30 : 140;
        s.line(20, top, 60, top + 60);
        for (int i = 1; i < 30; ++i)
            s.lineTo(60 + i * 8, top + 60 - 50 * std::abs(std::sin(i / 4.0)));
    }
}

void wideDots(Surface &s) {
    s.setForeColor(red);
    for (int width = 1; width <= 12; ++width) {
        s.setDrawWidth(width);
        s.pset(20 + 24 * width + 0.3, 40.7);
        s.pset(20 + 24 * width + 0.7, 90.2);
        s.pset(20 + 24 * width + 0.5, 140.5);
    }
}

void labels(Surface &s) {
    s.setForeColor(grey);
    for (int row = 10; row < surfaceHeight; row += 7)
        s.line(0, row, surfaceWidth - 1, row);
    s.setPenStyle(PenStyle::Dot);
    s.setForeColor(Qt::black);
    s.line(0, 122, surfaceWidth - 1, 122);
    s.setPenStyle(PenStyle::Solid);
    const std::array<double, 3> halos{2, 4, 0};
    for (std::size_t i = 0; i < halos.size(); ++i) {
        s.setTextHalo(halos[i]);
        s.setForeColor(i == 1 ? blue : green);
        s.setCurrentX(20 + 100 * static_cast<double>(i));
        s.setCurrentY(112.3);
        s.print(QStringLiteral(" 1.5 "));
        s.setCurrentX(20 + 100 * static_cast<double>(i));
        s.setCurrentY(30);
        s.print(QStringLiteral("関数%1\nf(x) = 2*x+1").arg(i + 1));
    }
    s.setTextHalo(2);
    s.setFontSize(14);
    s.setCurrentX(40.6);
    s.setCurrentY(170.4);
    s.print(QStringLiteral("-2.25"));
}

void fillsAndClears(Surface &s) {
    s.setForeColor(Qt::black);
    star(s, 100, 100, 80);
    s.cls();  // nothing before it stays
    s.fillBox(20, 20, 120, 90, grey);
    s.fillBox(300, 220, 200, 130, blue);  // corners either way round
    s.setDrawWidth(4);
    s.setForeColor(red);
    s.line(10, 200, 310, 30);
}

void translucent(Surface &s) {
    s.setDrawWidth(9);
    s.setForeColor(QColor(0, 0, 255, 120));
    s.line(20, 20, 200, 200);
    s.lineTo(300, 40);
    s.line(20, 200, 300, 60);
}

// A plot as the plotter draws one: dotted axes, a wide curve of short
// segments, labels with halos over it.
void plot(Surface &s) {
    s.scale(-5, 4, 5, -4);
    s.setPenStyle(PenStyle::Dot);
    s.setForeColor(Qt::black);
    s.line(-5, 0, 5, 0);
    s.line(0, 4, 0, -4);
    s.setPenStyle(PenStyle::Solid);
    s.setDrawWidth(3);
    s.setForeColor(blue);
    s.setCurrentX(-5);
    s.setCurrentY(3 * std::sin(-5.0));
    for (int i = 1; i <= 400; ++i) {
        const double x = -5 + i * 10.0 / 400;
        s.lineTo(x, 3 * std::sin(x));
    }
    s.setTextHalo(2);
    for (int tick = -4; tick <= 4; ++tick) {
        s.setCurrentX(tick);
        s.setCurrentY(0);
        s.print(QStringLiteral(" %1 ").arg(tick));
    }
}

using Draw = void (*)(Surface &);

}  // namespace

Q_DECLARE_METATYPE(Draw)

class TestSvgPicture : public QObject {
    Q_OBJECT
    std::unique_ptr<Surface> surface;

private slots:
    void init() {
        surface = std::make_unique<Surface>();
        surface->resize(surfaceWidth, surfaceHeight);
        surface->cls();
    }
    void cleanup() { surface.reset(); }

    void svgDrawsWhatTheScreenDraws_data() {
        QTest::addColumn<Draw>("draw");
        QTest::newRow("thin lines") << Draw(thinLines);
        QTest::newRow("dotted lines") << Draw(dottedLines);
        QTest::newRow("wide pens") << Draw(widePens);
        QTest::newRow("round joins") << Draw(roundJoins);
        QTest::newRow("wide dots") << Draw(wideDots);
        QTest::newRow("labels with halos") << Draw(labels);
        QTest::newRow("fills and clears") << Draw(fillsAndClears);
        QTest::newRow("translucent pen") << Draw(translucent);
        QTest::newRow("plot") << Draw(plot);
    }

    void svgDrawsWhatTheScreenDraws() {
        QFETCH(Draw, draw);
        draw(*surface);
        const QImage screen = screenPicture(*surface);
        const QImage svg = svgOf(*surface);
        QCOMPARE(svg.size(), screen.size());
        QImage blank(screen.size(), QImage::Format_RGB32);
        blank.fill(surface->backColor());
        QVERIFY(differingPixels(screen, blank) > 500);  // a picture, not an empty one
        const int reach = qRound(surface->picture().devicePixelRatio());
        const Mismatch onScreen = outsideNeighbourhood(screen, svg, reach);
        const Mismatch inSvg = outsideNeighbourhood(svg, screen, reach);
        const int allowed = screen.width() * screen.height() / 10000;
        QVERIFY2(onScreen.count <= allowed && inSvg.count <= allowed,
                 qPrintable(describe("screen", onScreen, screen, svg) +
                            describe("svg", inSvg, svg, screen)));
    }

    // Level and upright marks at whole coordinates have every edge between
    // whole pixels, so the document covers exactly the screen's pixels: a
    // stroke half a pixel off its place, a dotted line whose dots fall
    // between pixels or run a dot past its end, or a wide end without its
    // dot shows.
    void levelMarksCoverTheScreensPixels_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("style");  // 0 solid, 1 dotted, 2 a filled box
        QTest::addColumn<QLineF>("line");
        const QLineF across(20, 50, 200, 50), down(50, 20, 50, 200);
        QTest::newRow("thin across") << 1 << 0 << across;
        QTest::newRow("thin down") << 1 << 0 << down;
        QTest::newRow("thin backwards") << 1 << 0 << QLineF(200, 60, 20, 60);
        QTest::newRow("dotted, even length") << 1 << 1 << QLineF(20, 50, 160, 50);
        QTest::newRow("dotted, odd length") << 1 << 1 << QLineF(20, 50, 161, 50);
        QTest::newRow("dotted down") << 1 << 1 << QLineF(50, 20, 50, 181);
        QTest::newRow("dotted backwards") << 1 << 1 << QLineF(161, 50, 20, 50);
        for (const int width : {2, 3, 4, 5, 8, 15}) {
            QTest::addRow("width %d across", width) << width << 0 << across;
            QTest::addRow("width %d down", width) << width << 0 << down;
        }
        QTest::newRow("box") << 1 << 2 << QLineF(20, 20, 100, 60);
        QTest::newRow("box, corners the other way") << 1 << 2 << QLineF(100, 60, 20, 20);
    }

    void levelMarksCoverTheScreensPixels() {
        QFETCH(int, width);
        QFETCH(int, style);
        QFETCH(QLineF, line);
        surface->setDrawWidth(width);
        surface->setPenStyle(style == 1 ? PenStyle::Dot : PenStyle::Solid);
        if (style == 2)
            surface->fillBox(line.x1(), line.y1(), line.x2(), line.y2(), red);
        else
            surface->line(line.x1(), line.y1(), line.x2(), line.y2(), red);
        const QImage screen = screenPicture(*surface);
        QVERIFY(pixelsOf(screen, red) >= 60);
        QCOMPARE(differingPixels(svgOf(*surface), screen), 0);
    }

    // A dot's edges lie between whole pixels, so the document covers exactly
    // the screen's pixels: a dot centred on the point itself (rather than on
    // its pixel, or on the pixel corner nearest to it for an even width), or
    // a round one for a width whose pixels are not round, is pixels off.
    void wideDotsCoverTheScreensPixels_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QPointF>("at");
        for (const int width : {2, 3, 4, 5, 6, 7, 10, 15, 40})
            for (const QPointF at : {QPointF(100, 100), QPointF(100.3, 100.7),
                                     QPointF(100.5, 100.5), QPointF(100.8, 100.1)})
                QTest::addRow("width %d at (%g, %g)", width, at.x(), at.y()) << width << at;
    }

    void wideDotsCoverTheScreensPixels() {
        QFETCH(int, width);
        QFETCH(QPointF, at);
        surface->setDrawWidth(width);
        surface->pset(at.x(), at.y(), red);
        const QImage screen = screenPicture(*surface);
        const QImage svg = svgOf(*surface);
        const double dpr = surface->picture().devicePixelRatio();
        const int dotPixels = pixelsOf(screen, red);
        QVERIFY(dotPixels >= qRound(width * width * dpr * dpr * 0.6));
        QCOMPARE(pixelsOf(svg, red), dotPixels);
        QCOMPARE(differingPixels(svg, screen), 0);
    }

    // The halo is the text stamped in the back colour at every offset of up
    // to half its width, under the text itself, as the screen makes it.
    void haloIsTheTextStampedAroundIt_data() {
        QTest::addColumn<double>("halo");
        QTest::addColumn<int>("reach");
        QTest::newRow("none") << 0.0 << 0;
        QTest::newRow("2") << 2.0 << 1;
        QTest::newRow("4") << 4.0 << 2;
        QTest::newRow("below a pixel") << 0.4 << 1;
    }

    void haloIsTheTextStampedAroundIt() {
        QFETCH(double, halo);
        QFETCH(int, reach);
        surface->setBackColor(QColor(255, 255, 240));
        surface->setForeColor(green);
        surface->setTextHalo(halo);
        surface->setCurrentX(50);
        surface->setCurrentY(60);
        surface->print(QStringLiteral("1.5"));
        struct Stamp {
            QColor fill;
            QPointF at;
        };
        std::vector<Stamp> stamps;
        QXmlStreamReader reader(ui::svgPicture(*surface, QStringLiteral("test")));
        bool outlined = false;
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes attributes = reader.attributes();
            if (reader.name() == u"path")
                outlined = true;
            if (reader.name() != u"text")
                continue;
            Stamp stamp{QColor(attributes.value(QLatin1String("fill")).toString()),
                        QPointF(attributes.value(QLatin1String("x")).toDouble(),
                                attributes.value(QLatin1String("y")).toDouble())};
            QCOMPARE(reader.readElementText(), QStringLiteral("1.5"));
            stamps.push_back(stamp);
        }
        QVERIFY(!reader.hasError());
        QVERIFY(!outlined);  // no outline stroked around the glyphs
        const int side = 2 * reach + 1;
        QCOMPARE(stamps.size(), std::size_t(side * side));
        const Stamp text = stamps.back();  // the text itself comes last, over its halo
        QCOMPARE(text.fill, green);
        std::vector<QPoint> offsets;
        for (std::size_t i = 0; i + 1 < stamps.size(); ++i) {
            QCOMPARE(stamps[i].fill, QColor(255, 255, 240));
            const QPointF offset = stamps[i].at - text.at;
            QCOMPARE(offset, QPointF(offset.toPoint()));
            offsets.push_back(offset.toPoint());
        }
        std::vector<QPoint> expected;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (dx || dy)
                    expected.emplace_back(dx, dy);
        QCOMPARE(offsets, expected);
    }

    // Marks of one opaque colour that follow one another are one path for
    // their strokes and one for their dots, so a curve of thousands of
    // segments stays a small document; a translucent one keeps each mark,
    // which shows darker where it overlaps another on the screen.
    void aRunOfOneColourIsOnePath_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<int>("paths");
        QTest::newRow("thin") << 1 << 255 << 1;
        QTest::newRow("wide: strokes and end dots") << 4 << 255 << 2;
        QTest::newRow("widest") << 100 << 255 << 2;
        QTest::newRow("translucent") << 1 << 128 << 300;
    }

    void aRunOfOneColourIsOnePath() {
        QFETCH(int, width);
        QFETCH(int, alpha);
        QFETCH(int, paths);
        surface->setDrawWidth(width);
        surface->setForeColor(QColor(0, 0, 255, alpha));
        surface->setCurrentX(10);
        surface->setCurrentY(100);
        for (int i = 1; i <= 300; ++i)
            surface->lineTo(10 + i, 100 + 50 * std::sin(i / 20.0));
        const QByteArray svg = ui::svgPicture(*surface, QStringLiteral("test"));
        QCOMPARE(int(svg.count("<path")), paths);
        // The dots of an opaque curve are the union of their rows, not each
        // row again (a hundred rows a dot at the widest).
        if (alpha == 255)
            QVERIFY2(svg.size() < 300 * 120, qPrintable(QString::number(svg.size())));
        const Mismatch inSvg = outsideNeighbourhood(svgOf(*surface), screenPicture(*surface),
                                                    qRound(surface->picture().devicePixelRatio()));
        QCOMPARE(inSvg.count, 0);
    }

    void emptyPictureIsItsBackColour() {
        surface->setBackColor(QColor(10, 20, 30));
        const QByteArray svg = ui::svgPicture(*surface, QStringLiteral("an empty picture"));
        QVERIFY(svg.contains("<title>an empty picture</title>"));
        const QImage image = rendered_svg::render(svg, surface->picture().size());
        QCOMPARE(pixelsOf(image, QColor(10, 20, 30)), image.width() * image.height());
    }
};

QTEST_MAIN(TestSvgPicture)
#include "test_svg_picture.moc"
