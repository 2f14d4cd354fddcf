// SPDX-License-Identifier: MIT
// The plot routine on its own surface, without a window: where the labels of
// axis crossings and x-axis ticks go and what they say, and how far-away
// pixel positions are drawn. Through the real engine.
#include "plotter_fixture.h"

#include "plotter/plot_routine.h"

using namespace fixture;
using plotter::CrossingLabels;
using plotter::PlotOutcome;
using plotter::PlotSettings;
using plotter::TickLabels;
using ui::DrawOp;

namespace {

// A label as the test expects it: its text and the column of its sample.
using Labels = QList<QPair<QString, int>>;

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
    settings.width = width;
    settings.height = height;
    settings.expressions[0] = plotter::engineText(expression);
    return settings;
}

}  // namespace

Q_DECLARE_METATYPE(CrossingLabels)
Q_DECLARE_METATYPE(TickLabels)

class PlotLabels : public QObject {
    Q_OBJECT
    ui::Surface surface;
    plotter::EngineBinding engine;

    PlotOutcome plot(const PlotSettings &settings) {
        surface.resize(int(settings.width), int(settings.height));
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
        QTest::addColumn<CrossingLabels>("mode");
        QTest::addColumn<Labels>("expected");
        // 500 pixels at 50 per unit: samples every 0.02 from x = -5 (column 0) to 4.98.
        QTest::newRow("sin: pi at the sample 3.14, interpolated")
            << "sin(x)" << 50.0 << 0.0 << CrossingLabels::Numbers
            << Labels{{"-3.14 ", 93}, {" 3.14 ", 407}};
        QTest::newRow("2*cos: crossings between samples")
            << "2*cos(x)" << 50.0 << 0.0 << CrossingLabels::Numbers
            << Labels{{"-4.71 ", 14}, {"-1.57 ", 171}, {" 1.57 ", 329}, {" 4.71 ", 486}};
        QTest::newRow("crossing nearer the later sample")
            << "x-0.013" << 50.0 << 0.0 << CrossingLabels::Numbers << Labels{{" 0.01 ", 251}};
        QTest::newRow("exact zero at a sample counts once")
            << "x-1" << 50.0 << 0.0 << CrossingLabels::Numbers << Labels{{" 1 ", 300}};
        QTest::newRow("a curve lying on the axis has no crossing")
            << "x*0" << 50.0 << 0.0 << CrossingLabels::Numbers << Labels{};
        QTest::newRow("no crossing")
            << "x^2+1" << 50.0 << 0.0 << CrossingLabels::Numbers << Labels{};
        QTest::newRow("5000 per unit: once, not on every sample near it")
            << "sin(x)" << 5000.0 << -15708.0 << CrossingLabels::Numbers << Labels{{" 3.14 ", 250}};
        QTest::newRow("pi mode: multiples of pi")
            << "sin(x)" << 50.0 << 0.0 << CrossingLabels::MultiplesOfPi
            << Labels{{"-π", 93}, {"π", 407}};
        QTest::newRow("pi mode: other crossings keep their numbers")
            << "2*cos(x)" << 50.0 << 0.0 << CrossingLabels::MultiplesOfPi
            << Labels{{"-4.71 ", 14}, {"-1.57 ", 171}, {" 1.57 ", 329}, {" 4.71 ", 486}};
        // Half a step (0.01) decides: 3.148 is within it of pi, 3.153 is not.
        QTest::newRow("pi mode: within half a step of pi")
            << "x-3.148" << 50.0 << 0.0 << CrossingLabels::MultiplesOfPi << Labels{{"π", 407}};
        QTest::newRow("pi mode: beyond half a step of pi")
            << "x-3.153" << 50.0 << 0.0 << CrossingLabels::MultiplesOfPi << Labels{{" 3.15 ", 408}};
        QTest::newRow("pi mode: within half a step of -pi")
            << "x+3.138" << 50.0 << 0.0 << CrossingLabels::MultiplesOfPi << Labels{{"-π", 93}};
        QTest::newRow("pi mode at 5000 per unit")
            << "sin(x)" << 5000.0 << -15708.0 << CrossingLabels::MultiplesOfPi
            << Labels{{"π", 250}};
        QTest::newRow("pi mode with the origin beyond 16 bits")
            << "sin(x)" << 50.0 << 40000.0 << CrossingLabels::MultiplesOfPi
            << Labels{{"-256π", 38}, {"-255π", 195}, {"-254π", 352}};
        QTest::newRow("any other combo text labels nothing")
            << "sin(x)" << 50.0 << 0.0 << CrossingLabels::None << Labels{};
    }

    void crossings_of_the_horizontal_axis() {
        QFETCH(QString, expression);
        QFETCH(double, mag);
        QFETCH(double, offX);
        QFETCH(CrossingLabels, mode);
        QFETCH(Labels, expected);
        PlotSettings settings = settingsFor(expression);
        settings.mag = mag;
        settings.offX = offX;
        settings.labelHorizontalCrossings = true;
        settings.crossingLabels = mode;
        const PlotOutcome outcome = plot(settings);
        QCOMPARE(outcome.status, PlotOutcome::Status::Completed);
        const auto printed = prints(surface);
        QCOMPARE(labelsOf(printed), expected);
        // Each label stands at its sample's point of the curve.
        for (const Printed &label : printed) {
            double value = 0;
            QCOMPARE(engine.evaluate(settings.expressions[0],
                                     (label.x - settings.width / 2 - offX) / mag, &value),
                     0);
            QCOMPARE(label.y, 200 - mag * value);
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
        QTest::newRow("2*x+1") << "2*x+1" << true << false << Labels{{" 1 ", 250}} << 150.0;
        QTest::newRow("negative value")
            << "x-2.345" << true << false << Labels{{"-2.35 ", 250}} << 317.25;
        // sin(0) = 0 is also a crossing of the horizontal axis; at x = 0
        // only the vertical axis's check box decides.
        QTest::newRow("sin with both")
            << "sin(x)" << true << true << Labels{{"-3.14 ", 93}, {" 0 ", 250}, {" 3.14 ", 407}}
            << 200.0;
        QTest::newRow("sin with YChk only")
            << "sin(x)" << false << true << Labels{{"-3.14 ", 93}, {" 3.14 ", 407}} << 200.0;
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
            if (qRound(label.x) == 250)
                QCOMPARE(label.y, row);
    }

    void x_axis_ticks_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("mag");
        QTest::addColumn<double>("offX");
        QTest::addColumn<TickLabels>("mode");
        QTest::addColumn<Labels>("expected");
        // "100" stays far above the surface and never meets the axis.
        QTest::newRow("integers at 50 per unit")
            << "100" << 500 << 50.0 << 0.0 << TickLabels::Numbers
            << Labels{{"-5 ", 0},   {"-4 ", 50},  {"-3 ", 100}, {"-2 ", 150}, {"-1 ", 200},
                      {" 1 ", 300}, {" 2 ", 350}, {" 3 ", 400}, {" 4 ", 450}};
        QTest::newRow("integers at a magnification no sample hits")
            << "100" << 500 << 37.2 << 0.0 << TickLabels::Numbers
            << Labels{{"-6 ", 27},  {"-5 ", 64},  {"-4 ", 101}, {"-3 ", 138},
                      {"-2 ", 176}, {"-1 ", 213}, {" 1 ", 287}, {" 2 ", 324},
                      {" 3 ", 362}, {" 4 ", 399}, {" 5 ", 436}, {" 6 ", 473}};
        QTest::newRow("integers at 5000 per unit: once each")
            << "100" << 500 << 5000.0 << -5000.0 << TickLabels::Numbers << Labels{{" 1 ", 250}};
        QTest::newRow("a crossing's sample has no tick of its own")
            << "x-1" << 500 << 50.0 << 0.0 << TickLabels::Numbers
            << Labels{{"-5 ", 0},   {"-4 ", 50},  {"-3 ", 100}, {"-2 ", 150},
                      {"-1 ", 200}, {" 2 ", 350}, {" 3 ", 400}, {" 4 ", 450}};
        QTest::newRow("multiples of pi at the samples nearest them")
            << "100" << 1000 << 50.0 << 0.0 << TickLabels::MultiplesOfPi
            << Labels{{"-3π", 29}, {"-2π", 186}, {"-π", 343}, {"π", 657}, {"2π", 814}, {"3π", 971}};
        QTest::newRow("pi at 5000 per unit") << "100" << 500 << 5000.0 << -15708.0
                                             << TickLabels::MultiplesOfPi << Labels{{"π", 250}};
        QTest::newRow("none") << "100" << 500 << 50.0 << 0.0 << TickLabels::None << Labels{};
    }

    void x_axis_ticks() {
        QFETCH(QString, expression);
        QFETCH(int, width);
        QFETCH(double, mag);
        QFETCH(double, offX);
        QFETCH(TickLabels, mode);
        QFETCH(Labels, expected);
        PlotSettings settings = settingsFor(expression, width);
        settings.mag = mag;
        settings.offX = offX;
        settings.tickLabels = mode;
        plot(settings);
        const auto printed = prints(surface);
        QCOMPARE(labelsOf(printed), expected);
        for (const Printed &label : printed)
            QCOMPARE(label.y, 200.0);  // on the axis row
    }

    void ticks_print_once_however_many_expressions() {
        PlotSettings settings = settingsFor("100");
        settings.expressions[2] = "200";
        settings.tickLabels = TickLabels::Numbers;
        plot(settings);
        const Labels labels = labelsOf(prints(surface));
        QCOMPARE(labels.count({" 1 ", 300}), 1);
        QCOMPARE(labels.size(), 9);
    }

    void rows_beyond_16_bits_are_clipped_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<double>("mag");
        QTest::addColumn<double>("xScale");
        QTest::addColumn<bool>("crossesMiddle");  // the curve passes the surface's middle row
        QTest::newRow("steep line") << "1000*x" << 50.0 << 1.0 << true;
        // Its branches leave the surface far beyond 16 bits on both sides of the pole.
        QTest::newRow("1/x near its pole") << "1/(x-0.0011)/1000" << 5000.0 << 1.0 << false;
        QTest::newRow("exp at large x") << "exp(x)" << 200.0 << 1.0 << false;
        QTest::newRow("more samples than 16 bits count") << "1000*x" << 50.0 << 0.015 << true;
    }

    void rows_beyond_16_bits_are_clipped() {
        QFETCH(QString, expression);
        QFETCH(double, mag);
        QFETCH(double, xScale);
        QFETCH(bool, crossesMiddle);
        PlotSettings settings = settingsFor(expression);
        settings.mag = mag;
        settings.xScale = xScale;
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
