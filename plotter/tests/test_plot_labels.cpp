// SPDX-License-Identifier: MIT
// The plot routine on its own surface, without a window: where the labels of
// axis crossings and x-axis ticks go and what they say, and how far-away
// pixel positions are drawn. Through the real engine.
#include "plotter_fixture.h"

#include "data_rows.h"

#include "plotter/plot_routine.h"

#include <QFontMetricsF>

using namespace fixture;
using plotter::AxisLabels;
using plotter::PlotOutcome;
using plotter::PlotSettings;
using ui::DrawOp;

namespace {

// A label as the test expects it: its text and the column of its sample.
using Labels = QList<QPair<QString, int>>;

// 2*cos(x) crosses the axis at ±pi/2 and ±3pi/2, at 50 pixels a unit.
const Labels cosineCrossings{{"-4.71 ", 14}, {"-1.57 ", 171}, {" 1.57 ", 329}, {" 4.71 ", 486}};
// The whole numbers from -4 to 4 but 0 under their ticks, at 50 pixels a unit.
const Labels integerTicks{{"-4 ", 50},  {"-3 ", 100}, {"-2 ", 150}, {"-1 ", 200},
                          {" 1 ", 300}, {" 2 ", 350}, {" 3 ", 400}, {" 4 ", 450}};

Labels labelsOf(const std::vector<Printed> &printed) {
    Labels labels;
    for (const Printed &label : printed)
        labels << qMakePair(label.text, qRound(label.x));
    std::sort(labels.begin(), labels.end(),
              [](const auto &a, const auto &b) { return a.second < b.second; });
    return labels;
}

PlotSettings settingsFor(const QString &expression, int width = 500, int height = 400) {
    PlotSettings settings;
    settings.view.width = width;
    settings.view.height = height;
    settings.expressions[0] = plotter::engineText(expression);
    return settings;
}

}  // namespace

Q_DECLARE_METATYPE(AxisLabels)

class PlotLabels : public QObject {
    Q_OBJECT
    ui::Surface surface;
    plotter::EngineBinding engine;

    PlotOutcome plot(const PlotSettings &settings) {
        surface.resize(int(settings.view.width), int(settings.view.height));
        surface.setRecording(true);
        surface.cls();
        surface.clearOps();
        return plotExpressions(settings, surface, engine);
    }

private slots:
    void initTestCase() { QVERIFY2(engine.bind(), qPrintable(engine.failureText())); }

    void crossings_of_the_horizontal_axis_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<double>("mag");
        QTest::addColumn<double>("offX");
        QTest::addColumn<AxisLabels>("mode");
        QTest::addColumn<Labels>("expected");
        // 500 pixels at 50 per unit: samples every 0.02 from x = -5 (column 0) to 4.98.
        row("sin: pi at the sample 3.14, interpolated", "sin(x)", 50.0, 0.0, AxisLabels::Numbers,
            Labels{{"-3.14 ", 93}, {" 3.14 ", 407}});
        row("2*cos: crossings between samples", "2*cos(x)", 50.0, 0.0, AxisLabels::Numbers,
            cosineCrossings);
        row("crossing nearer the later sample", "x-0.013", 50.0, 0.0, AxisLabels::Numbers,
            Labels{{" 0.01 ", 251}});
        row("exact zero at a sample counts once", "x-1", 50.0, 0.0, AxisLabels::Numbers,
            Labels{{" 1 ", 300}});
        row("a curve lying on the axis has no crossing", "x*0", 50.0, 0.0, AxisLabels::Numbers,
            Labels{});
        row("no crossing", "x^2+1", 50.0, 0.0, AxisLabels::Numbers, Labels{});
        row("5000 per unit: once, not on every sample near it", "sin(x)", 5000.0, -15708.0,
            AxisLabels::Numbers, Labels{{" 3.14 ", 250}});
        row("pi mode: multiples of pi", "sin(x)", 50.0, 0.0, AxisLabels::MultiplesOfPi,
            Labels{{"-π", 93}, {"π", 407}});
        row("pi mode: other crossings keep their numbers", "2*cos(x)", 50.0, 0.0,
            AxisLabels::MultiplesOfPi, cosineCrossings);
        // Half a step (0.01) decides: 3.148 is within it of pi, 3.153 is not.
        row("pi mode: within half a step of pi", "x-3.148", 50.0, 0.0, AxisLabels::MultiplesOfPi,
            Labels{{"π", 407}});
        row("pi mode: beyond half a step of pi", "x-3.153", 50.0, 0.0, AxisLabels::MultiplesOfPi,
            Labels{{" 3.15 ", 408}});
        row("pi mode: within half a step of -pi", "x+3.138", 50.0, 0.0, AxisLabels::MultiplesOfPi,
            Labels{{"-π", 93}});
        row("pi mode at 5000 per unit", "sin(x)", 5000.0, -15708.0, AxisLabels::MultiplesOfPi,
            Labels{{"π", 250}});
        row("pi mode with the origin beyond 16 bits", "sin(x)", 50.0, 40000.0,
            AxisLabels::MultiplesOfPi, Labels{{"-256π", 38}, {"-255π", 195}, {"-254π", 352}});
        row("any other combo text labels nothing", "sin(x)", 50.0, 0.0, AxisLabels::None, Labels{});
    }

    void crossings_of_the_horizontal_axis() {
        QFETCH(QString, expression);
        QFETCH(double, mag);
        QFETCH(double, offX);
        QFETCH(AxisLabels, mode);
        QFETCH(Labels, expected);
        PlotSettings settings = settingsFor(expression);
        settings.view.mag = mag;
        settings.view.offX = offX;
        settings.labelHorizontalCrossings = true;
        settings.crossingLabels = mode;
        const PlotOutcome outcome = plot(settings);
        QCOMPARE(outcome.status, PlotOutcome::Status::Completed);
        const auto printed = prints(surface);
        const Labels found = labelsOf(printed);
        QCOMPARE(found.size(), expected.size());
        // Each label stands one pixel below the axis with its left edge at
        // its root's column, or moved in just as far as the surface's edge needs.
        const QFontMetricsF metrics(surface.font(), &surface.picture());
        for (qsizetype i = 0; i < found.size(); ++i) {
            QCOMPARE(found[i].first, expected[i].first);
            const auto label = std::find_if(printed.begin(), printed.end(), [&](const Printed &p) {
                return p.text == found[i].first && qRound(p.x) == found[i].second;
            });
            QCOMPARE(label->y, 201.0);
            const double width = metrics.horizontalAdvance(label->text);
            const bool movedIn = label->x + width == 500 && expected[i].second > label->x;
            QVERIFY2(found[i].second == expected[i].second || movedIn,
                     qPrintable(QStringLiteral("%1 at %2").arg(label->text).arg(label->x)));
        }
    }

    void crossing_labels_need_their_check_box() {
        PlotSettings settings = settingsFor("sin(x)");
        settings.labelHorizontalCrossings = false;
        plot(settings);
        QVERIFY(prints(surface).empty());
    }

    void vertical_axis_shows_the_y_value_at_x_0_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<bool>("xChk");
        QTest::addColumn<bool>("yChk");
        QTest::addColumn<Labels>("expected");
        QTest::addColumn<double>("row");
        // One pixel right of the vertical axis, at the curve's row.
        row("2*x+1", "2*x+1", true, false, Labels{{" 1 ", 251}}, 150.0);
        row("negative value", "x-2.345", true, false, Labels{{"-2.35 ", 251}}, 317.25);
        // sin(0) = 0 is also a crossing of the horizontal axis; at x = 0
        // only the vertical axis's check box decides.
        row("sin with both", "sin(x)", true, true,
            Labels{{"-3.14 ", 93}, {" 0 ", 251}, {" 3.14 ", 407}}, 200.0);
        row("sin with YChk only", "sin(x)", false, true, Labels{{"-3.14 ", 93}, {" 3.14 ", 407}},
            200.0);
    }

    void vertical_axis_shows_the_y_value_at_x_0() {
        QFETCH(QString, expression);
        QFETCH(bool, xChk);
        QFETCH(bool, yChk);
        QFETCH(Labels, expected);
        QFETCH(double, row);
        PlotSettings settings = settingsFor(expression);
        settings.labelVerticalCrossings = xChk;
        settings.labelHorizontalCrossings = yChk;
        plot(settings);
        const auto printed = prints(surface);
        QCOMPARE(labelsOf(printed), expected);
        for (const Printed &label : printed)
            if (qRound(label.x) == 251)
                QCOMPARE(label.y, row);
    }

    void x_axis_ticks_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("mag");
        QTest::addColumn<double>("offX");
        QTest::addColumn<AxisLabels>("mode");
        QTest::addColumn<Labels>("expected");
        // "100" stays far above the surface and never meets the axis. Each
        // label is centred under its tick's column; -5's, at column 0, would
        // stick out of the surface.
        row("integers at 50 per unit", "100", 500, 50.0, 0.0, AxisLabels::Numbers, integerTicks);
        row("integers at a magnification no sample hits", "100", 500, 37.2, 0.0,
            AxisLabels::Numbers,
            Labels{{"-6 ", 27},
                   {"-5 ", 64},
                   {"-4 ", 101},
                   {"-3 ", 138},
                   {"-2 ", 176},
                   {"-1 ", 213},
                   {" 1 ", 287},
                   {" 2 ", 324},
                   {" 3 ", 362},
                   {" 4 ", 399},
                   {" 5 ", 436},
                   {" 6 ", 473}});
        // Zoomed in, the steps go below 1, with the decimals they need.
        row("hundredths at 5000 per unit", "100", 500, 5000.0, -5000.0, AxisLabels::Numbers,
            Labels{{" 0.96 ", 50},
                   {" 0.97 ", 100},
                   {" 0.98 ", 150},
                   {" 0.99 ", 200},
                   {" 1.00 ", 250},
                   {" 1.01 ", 300},
                   {" 1.02 ", 350},
                   {" 1.03 ", 400},
                   {" 1.04 ", 450}});
        // Without crossing labels a curve through a tick leaves it its number.
        row("a crossing at a tick", "x-1", 500, 50.0, 0.0, AxisLabels::Numbers, integerTicks);
        row("quarters of pi at 50 per unit", "100", 1000, 50.0, 0.0, AxisLabels::MultiplesOfPi,
            Labels{{"-3π", 29},    {"-11π/4", 68}, {"-5π/2", 107}, {"-9π/4", 147}, {"-2π", 186},
                   {"-7π/4", 225}, {"-3π/2", 264}, {"-5π/4", 304}, {"-π", 343},    {"-3π/4", 382},
                   {"-π/2", 421},  {"-π/4", 461},  {"π/4", 539},   {"π/2", 579},   {"3π/4", 618},
                   {"π", 657},     {"5π/4", 696},  {"3π/2", 736},  {"7π/4", 775},  {"2π", 814},
                   {"9π/4", 853},  {"5π/2", 893},  {"11π/4", 932}, {"3π", 971}});
        row("pi at 5000 per unit", "100", 500, 5000.0, -15708.0, AxisLabels::MultiplesOfPi,
            Labels{{"253π/256", 66},
                   {"127π/128", 127},
                   {"255π/256", 189},
                   {"π", 250},
                   {"257π/256", 311},
                   {"129π/128", 373},
                   {"259π/256", 434}});
        row("none", "100", 500, 50.0, 0.0, AxisLabels::None, Labels{});
    }

    void x_axis_ticks() {
        QFETCH(QString, expression);
        QFETCH(int, width);
        QFETCH(double, mag);
        QFETCH(double, offX);
        QFETCH(AxisLabels, mode);
        QFETCH(Labels, expected);
        PlotSettings settings = settingsFor(expression, width);
        settings.view.mag = mag;
        settings.view.offX = offX;
        settings.tickLabels = mode;
        plot(settings);
        // Ticks by the column they are centred on; a crossing label by its left edge.
        const QFontMetricsF metrics(surface.font(), &surface.picture());
        auto printed = prints(surface);
        for (Printed &label : printed)
            if (label.y == 202)
                label.x += metrics.horizontalAdvance(label.text) / 2 - 0.5;
        QCOMPARE(labelsOf(printed), expected);
        // Under its mark: four pixels across the axis row at the tick's column.
        for (const Printed &label : printed) {
            if (label.y != 202)
                continue;
            const auto mark =
                std::find_if(surface.ops().begin(), surface.ops().end(), [&](const DrawOp &op) {
                    return op.kind == DrawOp::Line && op.from.x() == qRound(label.x) &&
                           op.to.x() == op.from.x() && op.from.y() == 198 && op.to.y() == 201;
                });
            QVERIFY2(mark != surface.ops().end(), qPrintable(label.text));
        }
    }

    void ticks_print_once_however_many_expressions() {
        PlotSettings settings = settingsFor("100");
        settings.expressions[2] = "200";
        settings.tickLabels = AxisLabels::Numbers;
        plot(settings);
        const auto printed = prints(surface);
        QCOMPARE(std::count_if(printed.begin(), printed.end(),
                               [](const Printed &label) { return label.text == " 1 "; }),
                 1);
        QCOMPARE(printed.size(), std::size_t(8));
    }

    void rows_beyond_16_bits_are_clipped_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<double>("mag");
        QTest::addColumn<double>("xScale");
        QTest::addColumn<bool>("crossesMiddle");  // the curve passes the surface's middle row
        row("steep line", "1000*x", 50.0, 1.0, true);
        // Its branches leave the surface far beyond 16 bits on both sides of the pole.
        row("1/x near its pole", "1/(x-0.0011)/1000", 5000.0, 1.0, false);
        row("exp at large x", "exp(x)", 200.0, 1.0, false);
        row("more samples than 16 bits count", "1000*x", 50.0, 0.015, true);
    }

    void rows_beyond_16_bits_are_clipped() {
        QFETCH(QString, expression);
        QFETCH(double, mag);
        QFETCH(double, xScale);
        QFETCH(bool, crossesMiddle);
        PlotSettings settings = settingsFor(expression);
        settings.view.mag = mag;
        settings.view.xScale = xScale;
        QCOMPARE(plot(settings).status, PlotOutcome::Status::Completed);
        int curveSegments = 0;
        for (const DrawOp &op : surface.ops()) {
            if (op.kind != DrawOp::Line)
                continue;
            curveSegments += op.color == blue;
            for (const QPointF &end : {op.from, op.to}) {
                QVERIFY2(end.x() >= -10 && end.x() <= 510 && end.y() >= -10 && end.y() <= 410,
                         qPrintable(QStringLiteral("(%1, %2)").arg(end.x()).arg(end.y())));
            }
        }
        QVERIFY(curveSegments > 0);
        // The curve shows where it crosses the surface's middle band.
        const QImage image = surface.picture();
        int bluePixels = 0;
        for (int x = 0; x < 500; ++x)
            bluePixels += QColor(image.pixel(x, 200)) == blue;
        QCOMPARE(bluePixels > 0, crossesMiddle);
        QVERIFY(pixelsOf(image, blue) > 0);
    }

    void engine_failure_stops_at_the_failing_expression() {
        PlotSettings settings = settingsFor("x");
        settings.expressions[1] = "ln(x)";  // fails at the first sample, x = -5
        settings.expressions[2] = "x*2";
        const PlotOutcome outcome = plot(settings);
        QCOMPARE(outcome.status, PlotOutcome::Status::EngineFailed);
        QCOMPARE(outcome.funcNo, 1);
        QCOMPARE(outcome.code, -9);
        QVERIFY(opsOf(surface, DrawOp::Line, blue) > 0);
        QCOMPARE(opsOf(surface, DrawOp::Line, red), 0);
        QCOMPARE(opsOf(surface, DrawOp::Line, orange), 0);
    }

    // A 1-px line of slope 1 or -1 is one pixel in every row and every
    // column it crosses, on both sides of the origin: mag * x lies a hair
    // off a whole row on one side, and both ends of a segment take one rounding.
    void thin_lines_are_one_pixel_at_any_magnification_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<double>("mag");
        for (double mag : {50.0, 1000.0, 100000.0}) {
            // The last a third of a pixel off the whole rows.
            const QStringList expressions{"x", "-x", QStringLiteral("x+1/(3*%1)").arg(mag)};
            for (const QString &text : expressions)
                QTest::addRow("%s at %g", qPrintable(text), mag) << text << mag;
        }
    }

    void thin_lines_are_one_pixel_at_any_magnification() {
        QFETCH(QString, expression);
        QFETCH(double, mag);
        PlotSettings settings = settingsFor(expression);
        settings.view.mag = mag;
        plot(settings);
        const QImage image = surface.picture();
        int rows = 0;
        for (int y = 0; y < 400; ++y) {
            int inRow = 0;
            for (int x = 0; x < 500; ++x)
                inRow += QColor(image.pixel(x, y)) == blue;
            QVERIFY2(inRow <= 1, qPrintable(QStringLiteral("row %1: %2").arg(y).arg(inRow)));
            rows += inRow;
        }
        for (int x = 0; x < 500; ++x) {
            int inColumn = 0;
            for (int y = 0; y < 400; ++y)
                inColumn += QColor(image.pixel(x, y)) == blue;
            QVERIFY2(inColumn <= 1,
                     qPrintable(QStringLiteral("column %1: %2").arg(x).arg(inColumn)));
        }
        QVERIFY(rows >= 399);
    }

    void missing_engine_is_found_at_the_first_expression() {
        plotter::EngineBinding missing(QStringLiteral("NoSuchEngine"));
        PlotSettings settings = settingsFor("");
        surface.resize(500, 400);
        QCOMPARE(plotExpressions(settings, surface, missing).status,
                 PlotOutcome::Status::Completed);
        settings.expressions[3] = "x";
        const PlotOutcome outcome = plotExpressions(settings, surface, missing);
        QCOMPARE(outcome.status, PlotOutcome::Status::EngineMissing);
        QCOMPARE(outcome.funcNo, 3);
        QVERIFY(
            missing.failureText().startsWith(QStringLiteral("NoSuchEngine を読み込めません: ")));
    }
};

QTEST_MAIN(PlotLabels)
#include "test_plot_labels.moc"
