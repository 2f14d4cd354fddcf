// SPDX-License-Identifier: MIT
// The trace under the readout, the grid, the vertical scale and the legend.
#include "plotter_fixture.h"

#include "data_rows.h"

#include "plotter/engine_binding.h"
#include "plotter/picture_export.h"
#include "plotter/plot_decorations.h"
#include "plotter/surface_overlay.h"

#include <QAction>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <cmath>

using namespace fixture;
using ui::DrawOp;

namespace {

const QColor grey = plotter::gridColor;

QAction *menuItem(const QWidget *window, const char *name) {
    return control<QMenu>(window, "Picture1Menu")->findChild<QAction *>(name);
}

}  // namespace

class PlotExtras : public PlotterFixture {
    Q_OBJECT

private slots:
    // ---- the trace --------------------------------------------------------------

    void the_trace_shows_each_curve_at_the_pointers_x_data() {
        QTest::addColumn<QPointF>("pixel");
        row("x = 1", QPointF(300, 120));
        row("x = -2.34", QPointF(133, 300));
        row("between pixels", QPointF(261.5, 40.25));
    }
    void the_trace_shows_each_curve_at_the_pointers_x() {
        QFETCH(QPointF, pixel);
        box(window, "editcalc3")->setText(QStringLiteral("[A]*x*x"));
        pressDraw(window);
        const QImage before = surface->picture();
        pointerAt(surface, pixel);
        const std::vector<plotter::TraceRow> &rows = overlay()->trace();
        QCOMPARE(rows.size(), std::size_t(4));
        // The pixel's column as the drawing maps it, which the readout names too.
        const double x = (std::floor(pixel.x()) - 250) / 50;
        QVERIFY(overlay()->readout().startsWith(QStringLiteral("x = %1 ").arg(x, 0, 'f', 2)));
        plotter::EngineBinding engine;
        QVERIFY(engine.bind());
        plotter::Registers registers{};
        registers[0] = 1;
        const QByteArray texts[] = {"2*x+1", "sin(x)", "2*cos(x)", "[A]*x*x"};
        const QColor colors[] = {blue, red, orange, magenta};
        for (int i = 0; i < 4; ++i) {
            double value = 0;
            QCOMPARE(engine.evaluate(texts[i], x, &value, &registers), 0);
            QCOMPARE(rows[static_cast<std::size_t>(i)].text,
                     QStringLiteral("関数%1: %2").arg(i + 1).arg(value, 0, 'f', 2));
            QCOMPARE(rows[static_cast<std::size_t>(i)].color, colors[i]);
            const auto dot = rows[static_cast<std::size_t>(i)].dot;
            const double row = 200 - 50 * value;
            if (row >= 0 && row < surfaceHeight) {
                QVERIFY(dot);
                QCOMPARE(dot->x(), pixel.x());
                QVERIFY(std::abs(dot->y() - row) < 1e-9);
            } else if (row < -10 || row > surfaceHeight + 10) {
                QVERIFY(!dot);
            }
        }
        // The trace is drawn over the picture, never into it.
        QVERIFY(onScreen(surface) != rendered(surface));
        QCOMPARE(surface->picture(), before);
    }

    void a_curve_without_a_value_there_shows_a_dash() {
        only(QStringLiteral("ln(x)"));
        box(window, "editcalc1")->setText(QStringLiteral("x"));
        menuItem(window, "SkipUndefined")->trigger();
        QVERIFY(window->PlotDone);
        pointerAt(surface, {150, 100});  // x = -2
        const auto &rows = overlay()->trace();
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[0].text, QStringLiteral("関数1: —"));
        QVERIFY(!rows[0].dot);
        QCOMPARE(rows[1].text, QStringLiteral("関数2: -2.00"));
        QVERIFY(overlay()->readoutRect().height() > 2 * QFontMetrics(overlay()->font()).height());
        // Off the surface, and after a run that stopped with a message, no trace.
        only(QStringLiteral("2*"));
        pressDraw(window);
        QVERIFY(overlay()->trace().empty());
    }

    void the_trace_stays_out_of_pictures() {
        pointerAt(surface, {300, 120});
        QVERIFY(!overlay()->trace().empty());
        const QImage picture = surface->picture();
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("plot.png"));
        QVERIFY(plotter::savePicture(*surface, file).isEmpty());
        QCOMPARE(QImage(file).convertToFormat(QImage::Format_RGB32),
                 rendered(surface).convertToFormat(QImage::Format_RGB32));
        const QByteArray svg = plotter::pictureSvg(*surface);
        QVERIFY(!svg.contains("関数1"));
    }

    // ---- grid and vertical scale ---------------------------------------------------

    void the_grid_lies_under_the_curves_at_every_tick() {
        QCOMPARE(pixelsOf(rendered(surface), grey), 0);  // off at start
        menuItem(window, "ShowGrid")->trigger();
        QVERIFY(window->PlotDone);
        const QImage image = rendered(surface);
        // Vertical lines at x = ±1, ±2, ... (every 50 columns), horizontal at y = ±1, ±2, ...
        for (const int column : {50, 100, 150, 200, 300, 350, 400, 450})
            QVERIFY2(image.pixelColor(column, 10) == grey, qPrintable(QString::number(column)));
        for (const int row : {50, 100, 150, 250, 300, 350})
            QVERIFY2(image.pixelColor(130, row) == grey, qPrintable(QString::number(row)));
        QVERIFY(image.pixelColor(75, 10) == Qt::white);
        QVERIFY(image.pixelColor(130, 125) == Qt::white);
        // The curves are drawn over it: 2*x+1 crosses x = 1 at row 50, in blue.
        QCOMPARE(image.pixelColor(300, 50), blue);
        // The grid's segments come before the first curve segment.
        const auto &ops = surface->ops();
        const auto firstGrey = std::find_if(ops.begin(), ops.end(), [](const DrawOp &op) {
            return op.kind == DrawOp::Line && op.color == grey;
        });
        const auto firstBlue = std::find_if(ops.begin(), ops.end(), [](const DrawOp &op) {
            return op.kind == DrawOp::Line && op.color == blue;
        });
        QVERIFY(firstGrey < firstBlue);
        menuItem(window, "ShowGrid")->trigger();
        QCOMPARE(pixelsOf(rendered(surface), grey), 0);
    }

    void vertical_tick_steps_data() {
        QTest::addColumn<double>("mag");
        QTest::addColumn<double>("pixels");
        QTest::addColumn<double>("step");
        row("50 px per unit, 26 px apart", 50.0, 26.0, 1.0);
        row("exactly one unit", 26.0, 26.0, 1.0);
        row("just over", 25.0, 26.0, 2.0);
        row("five", 6.0, 26.0, 5.0);
        row("ten", 2.0, 26.0, 20.0);
        row("a tenth", 500.0, 26.0, 0.1);
        row("two hundredths", 1500.0, 26.0, 0.02);
    }
    void vertical_tick_steps() {
        QFETCH(double, mag);
        QFETCH(double, pixels);
        QFETCH(double, step);
        QCOMPARE(plotter::verticalTickStep(mag, pixels), step);
    }

    // The scale's numbers and the readout's share one text: a value that
    // rounds to zero reads 0, whichever side of it the value lies.
    void fixed_texts_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        row("-0.004 at two decimals", -0.004, 2, "0.00");
        row("-0.4 whole", -0.4, 0, "0");
        row("minus zero", -0.0, 1, "0.0");
        row("0.004 at two decimals", 0.004, 2, "0.00");
        row("-0.6 whole rounds to -1", -0.6, 0, "-1");
        row("-0.05 keeps its sign", -0.05, 2, "-0.05");
        row("-10.004 keeps its sign", -10.004, 2, "-10.00");
    }
    void fixed_texts() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(plotter::fixedText(value, decimals), text);
    }

    void the_vertical_scale_prints_numbers_and_marks() {
        // No curve near the axis's number for y = 1 (the line 2*x+1 would cross it).
        box(window, "editcalc0")->clear();
        pressDraw(window);
        const auto darkNearOne = [&] {
            const QImage label = rendered(surface).copy(256, 135, 16, 22);
            int dark = 0;
            for (int y = 0; y < label.height(); ++y)
                for (int x = 0; x < label.width(); ++x)
                    dark += qGray(label.pixel(x, y)) < 128;
            return dark;
        };
        // The mark at y = 1 (row 150) reaches 3 pixels either side of the axis at column 250.
        QCOMPARE(rendered(surface).pixelColor(247, 150), QColor(Qt::white));
        QCOMPARE(darkNearOne(), 0);
        menuItem(window, "VerticalScale")->trigger();
        QVERIFY(window->PlotDone);
        QCOMPARE(rendered(surface).pixelColor(247, 150), QColor(Qt::black));
        QCOMPARE(rendered(surface).pixelColor(253, 150), QColor(Qt::black));
        QVERIFY(darkNearOne() > 0);  // the number 1, antialiased
        surface->clearOps();
        pressDraw(window);
        const QFontMetricsF metrics(surface->font(), &surface->picture());
        const double step = plotter::verticalTickStep(50, 2 * metrics.height());
        QStringList expected;
        for (int k = -10; k <= 10; ++k) {
            const double row = 200 - 50 * k * step;
            if (k != 0 && row >= 0 && row <= surfaceHeight - 1)
                expected << QString::number(k * step);
        }
        QStringList found;
        int marks = 0;
        for (const DrawOp &op : surface->ops()) {
            if (op.kind == DrawOp::Print && op.from.x() > 250 && op.from.x() < 262)
                found << op.text;
            if (op.kind == DrawOp::Line && op.color == Qt::black &&
                op.style == ui::PenStyle::Solid && op.from.y() == op.to.y() && op.from.x() == 247 &&
                op.to.x() == 253)
                ++marks;
        }
        QCOMPARE(found, expected);
        QCOMPARE(marks, expected.size());
        // At a magnification of 500 the step is 0.1 and the numbers carry one decimal.
        box(window, "editmag")->setText(QStringLiteral("500"));
        QStringList tenths;
        for (const auto &printed : prints(*surface))
            if (printed.x > 250 && printed.x < 262)
                tenths << printed.text;
        QVERIFY(tenths.contains(QStringLiteral("0.1")));
        QVERIFY(tenths.contains(QStringLiteral("-0.3")));
        // An axis off the surface keeps its numbers inside it.
        box(window, "editmx")->setText(QStringLiteral("-400"));
        box(window, "editmag")->setText(QStringLiteral("50"));
        bool inside = false;
        for (const auto &printed : prints(*surface))
            if (printed.text == QStringLiteral("1"))
                inside = printed.x >= 0 && printed.x < 20;
        QVERIFY(inside);
    }

    // ---- the legend ---------------------------------------------------------------

    void legend_texts_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("shown");
        const QString forty(40, u'x');
        row("short", "sin(x)", "sin(x)");
        row("forty characters", forty, forty);
        row("forty-one", forty + "1", forty + QStringLiteral("…"));
    }
    void legend_texts() {
        QFETCH(QString, expression);
        QFETCH(QString, shown);
        QCOMPARE(plotter::legendText(expression), shown);
    }

    void the_legend_names_the_curves_in_copies_and_saves() {
        const QString longText = QStringLiteral("0.5*x+sin(x)/3+cos(2*x)/5+sin(3*x)/7+cos(4*x)/9");
        box(window, "editcalc3")->setText(longText);
        pressDraw(window);
        QVERIFY(window->PlotDone);
        const QImage without = rendered(surface);
        surface->clearOps();
        menuItem(window, "ShowLegend")->trigger();
        QVERIFY(window->PlotDone);
        // One row per plotted curve, in order, after everything else.
        QStringList rows;
        for (const auto &printed : prints(*surface))
            rows << printed.text;
        QVERIFY(rows.size() >= 4);
        const QStringList expected{"2*x+1", "sin(x)", "2*cos(x)", plotter::legendText(longText)};
        QCOMPARE(rows.mid(rows.size() - 4), expected);
        QCOMPARE(surface->ops().back().kind, DrawOp::Print);
        // A white box in the top-right corner hides what lay under it.
        const QImage with = rendered(surface);
        QVERIFY(with != without);
        for (const QColor &color : {blue, red, orange, magenta}) {
            const bool line =
                std::any_of(surface->ops().begin(), surface->ops().end(), [&](const DrawOp &op) {
                    return op.kind == DrawOp::Line && op.color == color &&
                           op.from.y() == op.to.y() && op.from.y() < 80 &&
                           op.to.x() - op.from.x() == 24;
                });
            QVERIFY(line);
        }
        QCOMPARE(with.pixelColor(surfaceWidth - 10, 10), QColor(Qt::white));
        // Copies and saved pictures carry it.
        plotter::copyPicture(*surface);
        if (QGuiApplication::clipboard()->image().isNull())
            QSKIP("no clipboard on this platform");
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                 surface->picture().convertToFormat(QImage::Format_RGB32));
        QTemporaryDir folder;
        const QString png = folder.filePath(QStringLiteral("plot.png"));
        QVERIFY(plotter::savePicture(*surface, png).isEmpty());
        QCOMPARE(QImage(png).convertToFormat(QImage::Format_RGB32),
                 surface->picture().convertToFormat(QImage::Format_RGB32));
        const QString svgFile = folder.filePath(QStringLiteral("plot.svg"));
        QVERIFY(plotter::savePicture(*surface, svgFile).isEmpty());
        QFile svg(svgFile);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString document = QString::fromUtf8(svg.readAll());
        for (const QString &text : expected)
            QVERIFY2(document.contains(text.toHtmlEscaped()), qPrintable(text));
        QVERIFY(document.contains(QStringLiteral("fill=\"#ffffff\"")));
    }
};

QTEST_MAIN(PlotExtras)
#include "test_plot_extras.moc"
