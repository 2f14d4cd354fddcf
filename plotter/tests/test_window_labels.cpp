// SPDX-License-Identifier: MIT
// The axis labels through the real window: crossings are the curve's roots
// (never its poles or jumps, and touching zeros too), no segment runs across a
// pole or a jump, and no label is printed over another at any magnification.
#include "plotter_fixture.h"

#include "data_rows.h"

#include "plotter/axis_labels.h"
#include "plotter/settings_readers.h"
#include "plotter/tick_steps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <numbers>

using namespace fixture;
using ui::DrawOp;

namespace {

constexpr double pi = std::numbers::pi;

struct Settings {
    QStringList expressions;
    QString mag = QStringLiteral("50");
    QString xMag = QStringLiteral("100");
    QString ticks = QStringLiteral("なし");
    QString crossings = QStringLiteral("数値");
    bool xChk = false;
    bool yChk = true;
};

}  // namespace

class WindowLabels : public PlotterFixture {
    Q_OBJECT
    plotter::EngineBinding engine;
    int width = 0, height = 0;

    QLineEdit *box(const QString &name) { return control<QLineEdit>(window, name); }

    void open(int surfaceWidth, int surfaceHeight) {
        PlotterFixture::open({surfaceWidth, surfaceHeight});
        width = surfaceWidth;
        height = surfaceHeight;
    }
    void windowOpened() override {
        width = surfaceWidth;
        height = surfaceHeight;
    }

    // Sets every control without a redraw of its own, then presses "描画".
    void plot(const Settings &settings) {
        for (int i = 0; i < 4; ++i)
            box(QStringLiteral("editcalc%1").arg(i))->setText(settings.expressions.value(i));
        const QSignalBlocker magBlocker(box("editmag")), xMagBlocker(box("Xeditmag"));
        box("editmag")->setText(settings.mag);
        box("Xeditmag")->setText(settings.xMag);
        control<QComboBox>(window, "MemoriCmb")->setCurrentText(settings.ticks);
        control<QComboBox>(window, "KoutenCmb")->setCurrentText(settings.crossings);
        control<QCheckBox>(window, "XChk")->setChecked(settings.xChk);
        control<QCheckBox>(window, "YChk")->setChecked(settings.yChk);
        surface->clearOps();
        pressDraw(window);
        QVERIFY(messages->messages.empty());
        QVERIFY(window->PlotDone);
    }

    QRectF rectOf(const Printed &label) {
        const QFontMetricsF metrics(surface->font(), &surface->picture());
        return QRectF(label.x, label.y, metrics.horizontalAdvance(label.text), metrics.height());
    }

    // Every pair of printed labels: their text rectangles share no area.
    void verifyNoOverlap(const QString &context) {
        const auto printed = prints(*surface);
        for (std::size_t a = 0; a < printed.size(); ++a)
            for (std::size_t b = a + 1; b < printed.size(); ++b)
                QVERIFY2(!rectOf(printed[a]).intersects(rectOf(printed[b])),
                         qPrintable(QStringLiteral("%1: \"%2\" at (%3, %4) and \"%5\" at (%6, %7)")
                                        .arg(context, printed[a].text)
                                        .arg(printed[a].x)
                                        .arg(printed[a].y)
                                        .arg(printed[b].text)
                                        .arg(printed[b].x)
                                        .arg(printed[b].y)));
    }

    // Every label lies wholly inside the surface, and every root's label
    // (in a curve's colour, not beside the vertical axis) stands one pixel
    // below the horizontal axis.
    void verifyInsideAndOnTheAxis(const QString &context) {
        const QRectF inside(0, 0, width, height);
        for (const DrawOp &op : surface->ops()) {
            if (op.kind != DrawOp::Print)
                continue;
            const QRectF rect = rectOf(Printed{op.text, op.from.x(), op.from.y()});
            QVERIFY2(inside.contains(rect), qPrintable(QStringLiteral("%1: \"%2\" at (%3, %4)")
                                                           .arg(context, op.text)
                                                           .arg(rect.x())
                                                           .arg(rect.y())));
            const bool root =
                op.color != QColor(Qt::black) && std::abs(op.from.x() - (width / 2 + 1)) >= 1;
            if (root)
                QVERIFY2(op.from.y() == height / 2 + 1,
                         qPrintable(QStringLiteral("%1: root \"%2\" in row %3")
                                        .arg(context, op.text)
                                        .arg(op.from.y())));
        }
    }

    // The label's text alone on a blank surface of the same size, as printed.
    QImage printedAlone(const DrawOp &op) {
        ui::Surface alone;
        alone.resize(surface->size());
        alone.setFont(surface->font());
        alone.cls();
        alone.setForeColor(op.color);
        alone.setTextHalo(op.halo);
        alone.setCurrentX(op.from.x());
        alone.setCurrentY(op.from.y());
        alone.print(op.text);
        return alone.picture().convertToFormat(QImage::Format_RGB32);
    }

    double valueAt(const QString &expression, double x) {
        double value = 0;
        if (engine.evaluate(plotter::engineText(expression), x, &value) != 0)
            return NAN;
        return value;
    }

private slots:
    void initTestCase() { QVERIFY2(engine.bind(), qPrintable(engine.failureText())); }

    // Roots only where the curve meets the axis, their labels on the axis at
    // their own x, every label inside the surface.
    void roots_only_where_the_curve_meets_the_axis_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("mag");
        QTest::addColumn<QStringList>("expected");  // the labels, left to right
        const QSize start(500, 400), wide(1024, 600), maximised(1920, 900);
        const QStringList none;
        // Near the axis, or lying on it: no root.
        row("exp falls toward the left edge", "exp(x)", start, "20", none);
        row("exp maximised", "exp(x)", maximised, "50", none);
        row("exp(-(x^2)) at 1024 px", "exp(-(x^2))", wide, "50", none);
        row("int(x), 0 on (-1, 1)", "int(x)", start, "50", none);
        row("0*x", "0*x", start, "50", none);
        row("a minimum 0.001 above", "(x-2)^2+0.001", start, "50", none);
        // Touching zeros, found between the samples, and crossings.
        row("sin(x)^2", "sin(x)^2", start, "50", QStringList{"-3.14 ", " 3.14 "});
        row("(x-1.01)^2", "(x-1.01)^2", start, "50", QStringList{" 1.01 "});
        row("x^3 off the origin", "(x-1.5)^3", start, "50", QStringList{" 1.5 "});
        row("x^3", "x^3", start, "50", none);  // the origin's label only
        // The label on the axis at the root, not at the nearer sample's row.
        row("100*x-50.7", "100*x-50.7", start, "50", QStringList{" 0.51 "});
        // Maximised, the roots at both edges move in whole.
        row("sin(x) maximised", "sin(x)", maximised, "50",
            QStringList{"-18.85 ", "-15.71 ", "-12.57 ", "-9.42 ", "-6.28 ", "-3.14 ", " 3.14 ",
                        " 6.28 ", " 9.42 ", " 12.57 ", " 15.71 ", " 18.85 "});
    }

    void roots_only_where_the_curve_meets_the_axis() {
        QFETCH(QString, expression);
        QFETCH(QSize, size);
        QFETCH(QString, mag);
        QFETCH(QStringList, expected);
        open(size.width(), size.height());
        Settings settings;
        settings.expressions = {expression};
        settings.mag = mag;
        settings.ticks = QStringLiteral("数値");
        plot(settings);
        verifyNoOverlap(QString::fromUtf8(QTest::currentDataTag()));
        verifyInsideAndOnTheAxis(QString::fromUtf8(QTest::currentDataTag()));
        const QColor ink = plotter::labelColor(blue, Qt::white);
        std::vector<DrawOp> roots;
        for (const DrawOp &op : surface->ops())
            if (op.kind == DrawOp::Print && op.color == ink)
                roots.push_back(op);
        std::sort(roots.begin(), roots.end(),
                  [](const DrawOp &a, const DrawOp &b) { return a.from.x() < b.from.x(); });
        QStringList texts;
        for (const DrawOp &op : roots)
            texts << op.text;
        QCOMPARE(texts, expected);
        const double scale = mag.toDouble();
        const QImage image = rendered(surface);
        for (const DrawOp &op : roots) {
            const Printed label{op.text, op.from.x(), op.from.y()};
            // At the root's own column, unless moved in from an edge.
            const double column = width / 2 + op.text.toDouble() * scale;
            const QRectF rect = rectOf(label);
            const bool movedIn = rect.right() == width || rect.left() == 0;
            QVERIFY2(std::abs(label.x - column) <= 0.5 * scale / 100 + 0.5 || movedIn,
                     qPrintable(op.text + QString::number(label.x)));
            // Its ink is on the surface as the text alone would be, the
            // curve kept off it by the halo (but for a few smoothed edge
            // pixels, where the halo's own smoothing lets some curve through).
            const QImage alone = printedAlone(op);
            int glyph = 0, same = 0;
            for (int y = 0; y < alone.height(); ++y)
                for (int x = 0; x < alone.width(); ++x)
                    if (alone.pixel(x, y) != qRgb(255, 255, 255)) {
                        ++glyph;
                        same += alone.pixel(x, y) == image.pixel(x, y);
                    }
            QVERIFY2(glyph > 10 && same >= glyph * 0.95,
                     qPrintable(op.text + QStringLiteral(": %1 of %2").arg(same).arg(glyph)));
        }
        // The ticks the roots used to hide (int(x)'s -1) are there.
        if (expression == "int(x)") {
            const auto printed = prints(*surface);
            QVERIFY(std::any_of(printed.begin(), printed.end(),
                                [](const Printed &label) { return label.text == "-1 "; }));
        }
    }

    // A crossing's label reads over its curve: a halo in the background
    // colour keeps the curve a pixel away from every glyph, and the label's
    // colour is its curve's, darkened to a contrast of 4.5:1 on white.
    void labels_read_over_their_curves() {
        Settings settings;
        settings.expressions = {"", "", "x^2-2"};  // orange, through its label "-1.41"
        plot(settings);
        const QColor curve = orange;
        const QColor ink = plotter::labelColor(curve, Qt::white);
        QVERIFY(plotter::contrastRatio(ink, Qt::white) >= 4.5);
        QVERIFY(ink.red() > ink.green() && ink.green() > ink.blue());  // still an orange
        const auto labels = prints(*surface);
        const auto minus = std::find_if(labels.begin(), labels.end(), [](const Printed &label) {
            return label.text == "-1.41 ";
        });
        QVERIFY(minus != labels.end());
        const QImage image = rendered(surface);
        // The glyphs: the same text printed alone on a blank surface. No
        // curve pixel on any of them, nor beside a solid one.
        const auto op = std::find_if(surface->ops().begin(), surface->ops().end(),
                                     [](const DrawOp &o) { return o.text == "-1.41 "; });
        QCOMPARE(op->color, ink);
        QVERIFY(op->halo >= 2);
        const QImage glyphs = printedAlone(*op);
        const QRect area = rectOf(*minus).toAlignedRect().adjusted(-2, -2, 2, 2) & image.rect();
        int curvePixelsNear = 0, glyphPixels = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb glyph = glyphs.pixel(x, y);
                if (glyph == qRgb(255, 255, 255))
                    continue;
                ++glyphPixels;
                // On the glyph, or beside a solid part of it.
                const bool solid = qGray(glyph) < 160;
                for (const QPoint step :
                     {QPoint(0, 0), QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint at = QPoint(x, y) + step;
                    if ((solid || step.isNull()) && image.rect().contains(at) &&
                        QColor(image.pixel(at)) == curve)
                        ++curvePixelsNear;
                }
            }
        QVERIFY(glyphPixels > 10);
        QCOMPARE(curvePixelsNear, 0);
        // The curve itself does pass through the label's box.
        int curveInBox = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                curveInBox += QColor(image.pixel(x, y)) == curve;
        QVERIFY(curveInBox > 0);
    }

    // A number on the axis at every magnification, with every box empty:
    // ticks centred under their marks, each reading the x of its mark.
    void a_scale_at_every_magnification_data() {
        QTest::addColumn<QString>("mag");
        QTest::addColumn<QString>("ticks");
        for (const char *mag :
             {"1", "2", "5", "10", "50", "100", "500", "999", "1000", "5000", "10000", "100000"}) {
            QTest::addRow("numbers at %s", mag) << mag << QStringLiteral("数値");
            QTest::addRow("pi at %s", mag) << mag << QStringLiteral("π,2π,･･･");
        }
    }

    void a_scale_at_every_magnification() {
        QFETCH(QString, mag);
        QFETCH(QString, ticks);
        open(1920, 900);
        Settings settings;  // every expression box empty
        settings.mag = mag;
        settings.ticks = ticks;
        settings.yChk = false;
        plot(settings);
        verifyNoOverlap(QString::fromUtf8(QTest::currentDataTag()));
        verifyInsideAndOnTheAxis(QString::fromUtf8(QTest::currentDataTag()));
        const auto printed = prints(*surface);
        QVERIFY2(printed.size() >= 2, qPrintable(QString::number(printed.size())));
        const double scale = mag.toDouble();
        const bool multiples = ticks != QStringLiteral("数値");
        for (const Printed &label : printed) {
            QCOMPARE(label.y, height / 2 + 2.0);
            const int column = centreColumn(*surface, label);
            // Its mark: four pixels across the axis in its column.
            const bool marked =
                std::any_of(surface->ops().begin(), surface->ops().end(), [&](const DrawOp &op) {
                    return op.kind == DrawOp::Line && op.from.x() == column &&
                           op.to.x() == column && op.from.y() == height / 2 - 2 &&
                           op.to.y() == height / 2 + 1;
                });
            QVERIFY2(marked, qPrintable(label.text));
            double value = 0;
            if (multiples) {
                const qsizetype p = label.text.indexOf(QChar(0x03C0));
                const QString k = label.text.left(p);
                const double d = p + 1 < label.text.size() ? label.text.mid(p + 2).toDouble() : 1;
                value = (k == "-" ? -1.0 : k.isEmpty() ? 1.0 : k.toDouble()) / d * pi;
            } else {
                value = label.text.toDouble();
            }
            // The mark stands at the value's column, to the pixel.
            QVERIFY2(std::abs(width / 2 + value * scale - column) <= 0.5,
                     qPrintable(label.text + QStringLiteral(" at %1").arg(column)));
        }
    }

    // Labels of the horizontal axis only (YChk): the x values of the roots,
    // left to right. 500 pixels: x from -5 at 50 per unit, -12.5 at 20, -25 at 10.
    void crossings_are_roots_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("mag");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>(
            "expected");  // empty with exact false: only checked to be roots
        QTest::addColumn<bool>("exact");
        const QString numbers = QStringLiteral("数値"), multiples = QStringLiteral("π,2π,･･･");
        // Poles: the sign changes at pi/2 + k pi are no crossings.
        row("tan at 20 per unit", "tan(x)", "20", numbers,
            QStringList{"-9.42 ", "-6.28 ", "-3.14 ", " 3.14 ", " 6.28 ", " 9.42 "}, true);
        // Roots 31 pixels apart: which labels fit depends on the face, but
        // every one printed is a root.
        row("tan at 10 per unit", "tan(x)", "10", numbers, QStringList{}, false);
        row("pole between samples", "1/(x-0.51)", "50", numbers, QStringList{}, true);
        // Jumps across the axis: a step of sgn, and one of int at a sample.
        row("sgn jumps", "sgn(x-1.005)", "10", numbers, QStringList{}, true);
        row("int jumps", "int(x)-0.5", "10", numbers, QStringList{}, true);
        // Touching zeros: no sign change, a local minimum of |f| that reaches 0.
        row("sin squared touches", "sin(x)^2", "50", numbers, QStringList{"-3.14 ", " 3.14 "},
            true);
        // Between the samples 1.00 and 1.02: the search finds 1.01 itself.
        row("square touches between samples", "(x-1.01)^2", "50", numbers, QStringList{" 1.01 "},
            true);
        row("simple roots", "x^3-x", "50", numbers, QStringList{"-1 ", " 1 "}, true);
        row("pi mode", "sin(x)", "50", multiples, QStringList{"-π", "π"}, true);
        row("pi mode, touching", "sin(x)^2", "50", multiples, QStringList{"-π", "π"}, true);
    }

    void crossings_are_roots() {
        QFETCH(QString, expression);
        QFETCH(QString, mag);
        QFETCH(QString, mode);
        QFETCH(QStringList, expected);
        QFETCH(bool, exact);
        Settings settings;
        settings.expressions = {expression};
        settings.mag = mag;
        settings.crossings = mode;
        plot(settings);
        auto printed = prints(*surface);
        std::sort(printed.begin(), printed.end(),
                  [](const Printed &a, const Printed &b) { return a.x < b.x; });
        QStringList texts;
        for (const Printed &label : printed)
            texts << label.text;
        if (exact)
            QCOMPARE(texts, expected);
        else
            QVERIFY2(texts.size() >= 5, qPrintable(texts.join('|')));
        const double scale = mag.toDouble();
        for (const Printed &label : printed) {
            // The curve is within a pixel of the axis at the label's x, and
            // the label stands on the curve, close to the axis.
            const double x = label.text.contains(QChar(0x03C0))
                                 ? (label.text.startsWith('-') ? -1 : 1) * pi *
                                       std::max(1.0, std::abs(label.text.chopped(1).toDouble()))
                                 : label.text.toDouble();
            QVERIFY2(std::abs(valueAt(expression, x)) * scale < 1, qPrintable(label.text));
            QCOMPARE(label.y, height / 2 + 1.0);  // one pixel below the axis
            // At the root's column, unless moved in from the right edge.
            const double column = width / 2 + x * scale;
            const bool movedIn = rectOf(label).right() == width && column > label.x;
            QVERIFY2(std::abs(label.x - column) <= 1 || movedIn, qPrintable(label.text));
        }
        // Ink: each label's text is on the surface, in the text colour.
        const QImage image = rendered(surface);
        for (const Printed &label : printed) {
            const QRect area = rectOf(label).toAlignedRect() & image.rect();
            int dark = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    dark += qGray(image.pixel(x, y)) < 100;
            QVERIFY2(dark > 3, qPrintable(label.text));
        }
    }

    // Where the curve breaks across the axis, no segment joins the two sides.
    void no_segment_across_a_break_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("mag");
        QTest::addColumn<QList<double>>("breaks");
        QList<double> poles;
        for (int k = -8; k <= 7; ++k)
            poles << pi / 2 + k * pi;
        row("tan", "tan(x)", "10", poles);
        row("1/x beside a sample", "1/(x-0.51)", "50", QList<double>{0.51});
        row("sgn", "sgn(x-1.005)", "10", QList<double>{1.005});
        row("int, its jump at a sample", "int(x)-0.5", "10", QList<double>{1.0});
    }

    void no_segment_across_a_break() {
        QFETCH(QString, expression);
        QFETCH(QString, mag);
        QFETCH(QList<double>, breaks);
        Settings settings;
        settings.expressions = {expression};
        settings.mag = mag;
        plot(settings);
        const double scale = mag.toDouble();
        const auto xOf = [&](double column) { return (column - width / 2) / scale; };
        int segments = 0;
        for (const DrawOp &op : surface->ops()) {
            if (op.kind != DrawOp::Line || op.color != blue)
                continue;
            ++segments;
            const double x1 = xOf(op.from.x()), x2 = xOf(op.to.x());
            for (double at : breaks)
                QVERIFY2(!(x1 < at && at <= x2 + 1e-12),
                         qPrintable(
                             QStringLiteral("segment %1 .. %2 across %3").arg(x1).arg(x2).arg(at)));
        }
        QVERIFY(segments > 100);
        // No ink of the curve on the axis beside a break (the curve's own
        // rows lie more than 3 pixels off it on both sides of each break).
        const QImage image = rendered(surface);
        for (double at : breaks) {
            const int column = int(std::floor(width / 2 + at * scale));
            if (column < 1 || column + 1 >= width)
                continue;
            for (int x = column - 1; x <= column + 1; ++x)
                for (int y = height / 2 - 3; y <= height / 2 + 3; ++y)
                    QVERIFY2(QColor(image.pixel(x, y)) != blue,
                             qPrintable(QStringLiteral("ink at (%1, %2)").arg(x).arg(y)));
        }
    }

    // The label-heavy redraw: four curves, 1600 x 1200, magnification 1 at
    // 1.01 %, number ticks and both crossing boxes. Every label stands clear
    // of the others, and every tick is printed once, not once per curve.
    void label_heavy_plot_stays_legible() {
        open(1600, 1200);
        Settings settings;
        settings.expressions = {"2*x+1", "sin(x)", "2*cos(x)", "x^2-2"};
        settings.mag = "1";
        settings.xMag = "1.01";
        settings.ticks = QStringLiteral("数値");
        settings.xChk = true;
        plot(settings);
        verifyNoOverlap(QStringLiteral("label-heavy"));
        const auto printed = prints(*surface);
        QVERIFY(printed.size() >= 10);
        std::set<std::pair<QString, double>> places;
        for (const Printed &label : printed)
            QVERIFY(places.insert({label.text, label.x}).second);
        // The vertical axis's four y values (2*x+1, sin, 2*cos, x^2-2 at x = 0).
        const auto at0 = std::count_if(printed.begin(), printed.end(), [](const Printed &label) {
            return std::abs(label.x - 801) < 1;
        });
        QCOMPARE(at0, 1);  // their rows lie within 4 pixels: the first covers the others' places
    }

    // The same curves and ticks in the earlier smear cases: a crossing label
    // takes its place first, and the tick beside it gives way.
    void crossing_before_tick_data() {
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QString>("crossing");  // printed where a tick would also go
        QTest::addColumn<QString>("absent");    // the tick that would overlap it
        row("pi tick under 3.14", QStringLiteral("π,2π,･･･"), " 3.14 ", "π");
        row("-1 tick under -1.57", QStringLiteral("数値"), "-1.57 ", "-1 ");
    }

    void crossing_before_tick() {
        QFETCH(QString, ticks);
        QFETCH(QString, crossing);
        QFETCH(QString, absent);
        Settings settings;
        settings.expressions = {"", "sin(x)", "2*cos(x)"};
        settings.ticks = ticks;
        plot(settings);
        verifyNoOverlap(QString::fromUtf8(QTest::currentDataTag()));
        QStringList texts;
        for (const Printed &label : prints(*surface))
            texts << label.text;
        QVERIFY2(texts.contains(crossing), qPrintable(texts.join('|')));
        QVERIFY2(!texts.contains(absent), qPrintable(texts.join('|')));
    }

    // The property: over magnifications 1 to 1000 and stretches from 1.01 %
    // to 250 %, with every kind of label on, no two printed labels intersect.
    void labels_never_overlap_over_a_sweep() {
        open(800, 500);
        int printedAtAll = 0;
        for (const char *mag : {"1", "2", "3.7", "10", "20", "50", "130", "500", "1000"})
            for (const char *xMag : {"1.01", "7", "40", "100", "250"})
                for (const QString &ticks : {QStringLiteral("数値"), QStringLiteral("π,2π,･･･")}) {
                    Settings settings;
                    settings.expressions = {"2*x+1", "sin(x)", "2*cos(x)", "x^2-2"};
                    settings.mag = mag;
                    settings.xMag = xMag;
                    settings.ticks = ticks;
                    settings.xChk = true;
                    plot(settings);
                    const QString context =
                        QStringLiteral("mag %1, stretch %2, %3").arg(mag, xMag, ticks);
                    verifyNoOverlap(context);
                    verifyInsideAndOnTheAxis(context);
                    printedAtAll += int(prints(*surface).size());
                }
        QVERIFY(printedAtAll > 90 * 3);
    }

    // Tick steps: the smallest of 1, 2, 5 x 10^k units (of 1 or of pi) whose
    // labels leave room for each other; a smaller one would not.
    void tick_steps_widen_as_the_plot_shrinks_data() {
        QTest::addColumn<QString>("mag");
        QTest::addColumn<QString>("xMag");
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<double>("step");  // 0: whatever the face needs, checked to be the smallest
        row("50 per unit: every integer", "50", "100", "数値", 1.0);
        row("pi at 50 per unit: fractions", "50", "100", "π,2π,･･･", 0.0);
        row("pi at 500 per unit: fractions", "500", "100", "π,2π,･･･", 0.0);
        row("5000 per unit: hundredths", "5000", "100", "数値", 0.01);
        for (const char *mag : {"9", "5", "1", "0.3"})
            QTest::addRow("integers at %s per unit", mag) << mag << "100"
                                                          << "数値" << 0.0;
        row("integers stretched to 1.01 %", "1", "1.01", "数値", 0.0);
        for (const char *mag : {"5", "2", "0.5"})
            QTest::addRow("pi at %s per unit", mag) << mag << "100"
                                                    << "π,2π,･･･" << 0.0;
    }

    void tick_steps_widen_as_the_plot_shrinks() {
        QFETCH(QString, mag);
        QFETCH(QString, xMag);
        QFETCH(QString, ticks);
        QFETCH(double, step);
        Settings settings;
        settings.expressions = {"100"};  // far above the surface: ticks only
        settings.mag = mag;
        settings.xMag = xMag;
        settings.ticks = ticks;
        plot(settings);
        verifyNoOverlap(QString::fromUtf8(QTest::currentDataTag()));
        auto printed = prints(*surface);
        QVERIFY(printed.size() >= 2);
        std::sort(printed.begin(), printed.end(),
                  [](const Printed &a, const Printed &b) { return a.x < b.x; });
        const bool multiples = ticks != QStringLiteral("数値");
        const auto valueOf = [&](const QString &text) {
            if (!multiples)
                return text.toDouble();
            const qsizetype pi = text.indexOf(QChar(0x03C0));
            const QString k = text.left(pi);
            const double denominator = pi + 1 < text.size() ? text.mid(pi + 2).toDouble() : 1;
            return (k == "-" ? -1.0 : k.isEmpty() ? 1.0 : k.toDouble()) / denominator;
        };
        // Neighbours are one step apart, or two across the origin, which has no tick.
        double found = valueOf(printed[1].text) - valueOf(printed[0].text);
        if (valueOf(printed[0].text) < 0 && valueOf(printed[1].text) > 0)
            found /= 2;
        for (std::size_t i = 1; i < printed.size(); ++i) {
            const double gap = valueOf(printed[i].text) - valueOf(printed[i - 1].text);
            // Within the rounding of the printed decimals.
            const auto same = [](double a, double b) {
                return std::abs(a - b) <= 1e-9 * std::abs(b);
            };
            QVERIFY2(same(gap, found) ||
                         (same(gap, 2 * found) && same(valueOf(printed[i].text), found)),
                     qPrintable(printed[i - 1].text + "|" + printed[i].text));
            QCOMPARE(printed[i].y, double(height / 2 + 2));  // under the marks
        }
        if (step > 0)
            QVERIFY2(std::abs(found - step) <= 1e-9 * step, qPrintable(QString::number(found)));
        // The step before it (5 before 10, 2 before 5, 1 before 2, half of
        // pi before pi) puts some neighbours' labels over each other, each
        // label centred on its tick's column.
        const double decade = std::pow(10.0, std::floor(std::log10(found) + 1e-6));
        const double lead = std::nearbyint(found / decade);
        const double smaller = multiples && found <= 1 ? found / 2
                               : lead == 1             ? decade / 2
                               : lead == 2             ? decade
                                                       : 2 * decade;
        const double unit = multiples ? pi : 1.0;
        const double xs = plotter::xScaleFromText(xMag);
        const double perUnit = mag.toDouble() * xs * unit;
        const auto column = [&](double v) { return std::nearbyint(v * perUnit); };
        const QFontMetricsF metrics(surface->font(), &surface->picture());
        bool overlaps = false;
        const double half = width / 2.0 / perUnit;
        for (double k = std::ceil(-half / smaller); (k + 1) * smaller <= half; ++k) {
            const double v = k * smaller;
            if (v == 0 || v + smaller == 0)
                continue;
            const auto text = [&](double at) {
                return plotter::tickLabel(multiples ? plotter::AxisLabels::MultiplesOfPi
                                                    : plotter::AxisLabels::Numbers,
                                          at, smaller);
            };
            // Centred under their marks: half of each label's width on either
            // side, and the 4 pixels their halos keep between them.
            const double reach = (metrics.horizontalAdvance(text(v)) +
                                  metrics.horizontalAdvance(text(v + smaller))) /
                                 2;
            if (column(v) + reach + 4 > column(v + smaller))
                overlaps = true;
        }
        QVERIFY2(overlaps, qPrintable(QStringLiteral("step %1 would fit").arg(smaller)));
    }
};

QTEST_MAIN(WindowLabels)
#include "test_window_labels.moc"
