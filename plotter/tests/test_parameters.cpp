// SPDX-License-Identifier: MIT
// The parameter window: one row per register [A]..[Z] the expressions use,
// sliders and value boxes whose values reach the engine, and ends that a
// typed value widens.
#include "plotter_fixture.h"

#include "data_rows.h"

#include "plotter/parameter_window.h"
#include "plotter/surface_overlay.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <cmath>

using namespace fixture;
using ui::DrawOp;

namespace {

// The row of the segment that ends at a column, in one colour.
std::optional<double> rowAt(const ui::Surface &surface, const QColor &color, double column) {
    std::optional<double> row;
    for (const DrawOp &op : surface.ops())
        if (op.kind == DrawOp::Line && op.color == color && op.to.x() == column)
            row = op.to.y();
    return row;
}

}  // namespace

class Parameters : public PlotterFixture {
    Q_OBJECT

    plotter::ParameterWindow *parameters() const {
        return control<plotter::ParameterWindow>(window, "Parameters");
    }
    QSlider *slider(const char *letter) const {
        return parameters()->findChild<QSlider *>(QStringLiteral("slider") + QLatin1String(letter));
    }
    QLineEdit *rowBox(const char *kind, const char *letter) const {
        return parameters()->findChild<QLineEdit *>(QLatin1String(kind) + QLatin1String(letter));
    }
    QStringList rowLetters() const {
        QStringList letters;
        for (int i = 0; i < plotter::registerCount; ++i)
            if (parameters()->findChild<QSlider *>(QStringLiteral("slider") + QChar(u'A' + i)))
                letters << QString(QChar(u'A' + i));
        return letters;
    }

private slots:
    void registers_in_a_text_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("letters");
        row("none", QByteArray("2*x+1"), "");
        row("three", QByteArray("[A]*sin([B]*x)+[C]"), "ABC");
        row("either case, once each", QByteArray("[a]+[A]+[z]"), "AZ");
        row("not a register", QByteArray("[AB]+[1]+[ ]+["), "");
        row("at the very end", QByteArray("x+[Q]"), "Q");
    }
    void registers_in_a_text() {
        QFETCH(QByteArray, text);
        QFETCH(QString, letters);
        const plotter::RegisterSet used = plotter::registersIn(text);
        QString found;
        for (int i = 0; i < plotter::registerCount; ++i)
            if (used[static_cast<std::size_t>(i)])
                found += QChar(u'A' + i);
        QCOMPARE(found, letters);
    }

    void the_window_follows_the_registers_in_use() {
        QVERIFY(!parameters()->isVisible());  // the initial expressions use none
        box(window, "editcalc1")->setText(QStringLiteral("[B]*sin(x)"));
        QVERIFY(parameters()->isVisible());
        QCOMPARE(parameters()->windowTitle(), QStringLiteral("パラメータ"));
        QCOMPARE(rowLetters(), QStringList{"B"});
        box(window, "editcalc3")->setText(QStringLiteral("[a]*x+[C]"));
        QCOMPARE(rowLetters(), (QStringList{"A", "B", "C"}));
        // The defaults: value 1 between -10 and 10.
        QCOMPARE(rowBox("value", "A")->text(), QStringLiteral("1"));
        QCOMPARE(rowBox("low", "A")->text(), QStringLiteral("-10"));
        QCOMPARE(rowBox("high", "A")->text(), QStringLiteral("10"));
        QCOMPARE(slider("A")->value(), 550);
        // A box emptied takes its registers' rows along; an empty box counts for none.
        box(window, "editcalc3")->clear();
        QCOMPARE(rowLetters(), QStringList{"B"});
        box(window, "editcalc1")->setText(QStringLiteral("sin(x)"));
        QVERIFY(rowLetters().isEmpty());
        QVERIFY(!parameters()->isVisible());
    }

    void the_window_comes_and_goes_with_the_main_window() {
        window->hide();
        box(window, "editcalc0")->setText(QStringLiteral("[D]*x"));
        QVERIFY(!parameters()->isVisible());  // not before the main window shows
        window->show();
        QVERIFY(parameters()->isVisible());
        QCOMPARE(rowLetters(), QStringList{"D"});
        window->hide();
        QVERIFY(!parameters()->isVisible());
    }

    void a_slider_moves_the_curve_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("value");
        row("left end", 0, -10.0);
        row("a quarter", 250, -5.0);
        row("near the middle", 513, 0.26);
        row("right end", 1000, 10.0);
    }
    void a_slider_moves_the_curve() {
        QFETCH(int, position);
        QFETCH(double, value);
        only(QStringLiteral("[A]*x+[B]"));
        pressDraw(window);
        QVERIFY(messages->messages.empty());
        // At the defaults the line is x + 1: at x = 1 (column 300) the row is 200 - 50 * 2.
        QCOMPARE(rowAt(*surface, blue, 300), std::optional<double>(100));
        const QImage before = rendered(surface);
        surface->clearOps();
        slider("A")->setValue(position);  // as a drag of the handle does
        QCOMPARE(rowBox("value", "A")->text(), QString::number(value));
        QVERIFY(window->PlotDone);
        // The engine got [A] = value and [B] = 1: at x = 0.2 (column 260) the
        // row is 200 - 50 * (0.2 * value + 1).
        const auto row = rowAt(*surface, blue, 260);
        QVERIFY(row);
        QVERIFY2(std::abs(*row - (150 - 10 * value)) <= 0.5, qPrintable(QString::number(*row)));
        // And the trace reads it back at x = 1: [A] + 1.
        QMouseEvent move(QEvent::MouseMove, QPointF(300, 100),
                         surface->mapToGlobal(QPointF(300, 100)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &move);
        const auto &trace = control<plotter::SurfaceOverlay>(window, "SurfaceOverlay")->trace();
        QCOMPARE(trace.size(), std::size_t(1));
        QCOMPARE(trace[0].text, QStringLiteral("関数1: ") + QString::number(value + 1, 'f', 2));
        QVERIFY(pixelsOf(rendered(surface), blue) > 0);
        QVERIFY(rendered(surface) != before);
    }

    void a_typed_value_beyond_an_end_widens_the_range() {
        only(QStringLiteral("[A]"));
        pressDraw(window);
        QLineEdit *value = rowBox("value", "A");
        value->selectAll();
        QTest::keyClicks(value, QStringLiteral("25"));
        QCOMPARE(rowBox("high", "A")->text(), QStringLiteral("25"));
        QCOMPARE(rowBox("low", "A")->text(), QStringLiteral("-10"));
        QCOMPARE(slider("A")->value(), 1000);
        QCOMPARE(parameters()->range(0).high, 25.0);
        // The constant 25 lies off the surface (row 200 - 1250): no blue ink.
        QVERIFY(window->PlotDone);
        QCOMPARE(pixelsOf(rendered(surface), blue), 0);
        value->selectAll();
        QTest::keyClicks(value, QStringLiteral("-3"));
        QCOMPARE(rowBox("low", "A")->text(), QStringLiteral("-10"));
        QCOMPARE(rowAt(*surface, blue, 300), std::optional<double>(350));
        // An unfinished number waits: the curve stays where it is.
        value->selectAll();
        QTest::keyClicks(value, QStringLiteral("-"));
        QCOMPARE(parameters()->value(0), -3.0);
    }

    void ends_typed_move_the_slider_and_hold_the_value() {
        only(QStringLiteral("[A]*x"));
        pressDraw(window);
        QLineEdit *high = rowBox("high", "A");
        high->selectAll();
        QTest::keyClicks(high, QStringLiteral("2"));
        // 1 between -10 and 2 stands at 11/12 of the way.
        QCOMPARE(slider("A")->value(), 917);
        QLineEdit *low = rowBox("low", "A");
        low->selectAll();
        QTest::keyClicks(low, QStringLiteral("3"));  // above the right end: waits
        QCOMPARE(parameters()->range(0).low, -10.0);
        low->selectAll();
        QTest::keyClicks(low, QStringLiteral("1.5"));
        // The value follows into the new range and reaches the engine.
        QCOMPARE(rowBox("value", "A")->text(), QStringLiteral("1.5"));
        QCOMPARE(slider("A")->value(), 0);
        QCOMPARE(rowAt(*surface, blue, 300), std::optional<double>(125));
    }

    void registers_no_box_uses_hold_zero() {
        // Every register counts in the register sum: with [B] at 2 and the
        // others unused, the sum is 2, not 2 + 25 ones.
        only(QStringLiteral("[B]*0+sum(26)"));
        pressDraw(window);
        QLineEdit *value = rowBox("value", "B");
        value->selectAll();
        QTest::keyClicks(value, QStringLiteral("2"));
        QVERIFY(messages->messages.empty());
        QCOMPARE(rowAt(*surface, blue, 300), std::optional<double>(100));
    }

    void the_engine_writes_into_a_copy() {
        // The solver leaves its answers in the registers: each evaluation
        // starts from the sliders' values all the same. 2 x1 = 6 and x2 = 4
        // put x1 = 3 over [C], which the sum then reads.
        plotter::EngineBinding engine;
        QVERIFY(engine.bind());
        plotter::Registers registers{};
        registers[0] = 2;  // [A] x1 + [B] x2 = [C]
        registers[2] = 6;
        registers[4] = 1;  // [D] x1 + [E] x2 = [F]
        registers[5] = 4;
        for (int call = 0; call < 3; ++call) {
            double value = 0;
            QCOMPARE(engine.evaluate("lequ(2)+[C]", 0, &value, &registers), 0);
            QCOMPARE(value, 4.0);
            QCOMPARE(registers[2], 6.0);
        }
        double value = 0;
        QCOMPARE(engine.evaluate("[A]*x", 2, &value), CALC_ERR_MEMORY);
    }
};

QTEST_MAIN(Parameters)
#include "test_parameters.moc"
