// SPDX-License-Identifier: MIT
// JikuDraw through the windows: the six line objects and the labels at the
// design size and after a resize, the line objects surviving the repaint
// that wipes the dots, and the value labels hidden at every drawing.
#include "dialog_fixture.h"

#include "data_rows.h"

#include "ui/twips.h"

#include <QLineEdit>
#include <QTest>
#include <array>
#include <cmath>

using dialog::testing::pixelOf;
using dialog::testing::Session;

using Ends = std::array<double, 4>;  // X1, Y1, X2, Y2
Q_DECLARE_METATYPE(Ends)

namespace {

Ends endsOf(const ui::LineObject &line) { return {line.x1, line.y1, line.x2, line.y2}; }

ui::LineObject *lineNamed(dialog::Form1 &form, const QString &name) {
    ui::LineObject *line = form.lineObject(name);
    if (!line)
        qFatal("no line object %s", qPrintable(name));
    return line;
}

// Whether the window shows a dark pixel within a pixel of a point in twips.
bool darkNear(const QImage &window, double x, double y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (qGray(window.pixel(pixelOf(x) + dx, pixelOf(y) + dy)) < 128)
                return true;
    return false;
}

}  // namespace

class AxesTest : public dialog::testing::SessionTest {
    Q_OBJECT
private slots:
    void lineObjectsAtTheDesignSize_data() {
        QTest::addColumn<Ends>("ends");
        row("Line1", Ends{0, 4132.5, 8895, 4132.5});
        row("Line2", Ends{4447.5, 0, 4447.5, 8265});
        row("Line3", Ends{8895, 4132.5, 8695, 4332.5});
        row("Line4", Ends{8895, 4132.5, 8695, 3932.5});
        row("Line5", Ends{4447.5, 0, 4647.5, 200});
        row("Line6", Ends{4447.5, 0, 4247.5, 200});
    }

    void lineObjectsAtTheDesignSize() {
        QFETCH(Ends, ends);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        QCOMPARE(endsOf(*lineNamed(session->form1(), name)), ends);
        // The same after a drawing: the press lays them out again.
        session->press(QStringLiteral("CosBtn"));
        QCOMPARE(endsOf(*lineNamed(session->form1(), name)), ends);
    }

    void labelsAtTheDesignSize_data() {
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::addColumn<QString>("caption");
        row("XLbl", 8495.0f, 4132.5f, "x");
        row("YLbl", 4547.5f, 200.0f, "y");
        row("ZeroValue", 4447.5f, 4132.5f, "0");
    }

    void labelsAtTheDesignSize() {
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(QString, caption);
        dialog::CanvasLabel *label = session->label(QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(label->left(), left);
        QCOMPARE(label->top(), top);
        QCOMPARE(label->text(), caption);
        QVERIFY(label->isVisible());
        QCOMPARE(label->pos(),
                 QPoint(ui::twipsToPixelsRounded(left), ui::twipsToPixelsRounded(top)));
    }

    void theAxesArePaintedOverThePicture() {
        session->press(QStringLiteral("SinBtn"));
        const QImage window = session->form1().grab().toImage();
        const int axisRow = pixelOf(4132.5);
        const int axisColumn = pixelOf(4447.5);
        // Dark all along both axes, except where a label's glyph may sit.
        int dark = 0;
        for (int x = 0; x < window.width(); ++x)
            dark += qGray(window.pixel(x, axisRow)) < 128;
        QVERIFY(dark >= window.width() - 2);
        dark = 0;
        for (int y = 0; y < window.height(); ++y)
            dark += qGray(window.pixel(axisColumn, y)) < 128;
        QVERIFY(dark >= window.height() - 2);
        // The arrowhead strokes end 200 twips from the tips.
        QVERIFY(darkNear(window, 8895 - 200, 4132.5 + 200));
        QVERIFY(darkNear(window, 8895 - 200, 4132.5 - 200));
        QVERIFY(darkNear(window, 4447.5 - 200, 200));
        QVERIFY(darkNear(window, 4447.5 + 200, 200));
        QVERIFY(!darkNear(window, 8895 - 400, 4132.5 - 400));
        // The picture holds the dots alone: on the axis row only where the
        // sine crosses it, at offsets 0 and ±π × 1000.
        std::vector<int> onAxis;
        for (const QPoint &p : session->inkedPixels())
            if (p.y() == axisRow)
                onAxis.push_back(p.x());
        const std::vector<double> crossings = dialog::testing::runCentres(onAxis);
        QCOMPARE(crossings.size(), std::size_t(3));
        QVERIFY(std::abs(crossings[1] - ui::twipsToPixels(4447.5)) <= 1.5);
    }

    // The last press is drawn again at the new size, with the texts it read:
    // a coefficient typed since then waits for the next press.
    void aResizeRedrawsTheLastPress() {
        dialog::Form1 &form = session->form1();
        session->type(QStringLiteral("LogTxt"), QStringLiteral("2"));
        session->press(QStringLiteral("LogBtn"));
        session->type(QStringLiteral("LogTxt"), QStringLiteral("5"));
        form.clearOps();
        ui::sizeClientTwips(&form, 6000, 4500);
        QTRY_COMPARE(endsOf(*form.Line1), (Ends{0, 2250, 6000, 2250}));
        QCOMPARE(endsOf(*form.Line2), (Ends{3000, 0, 3000, 4500}));
        QCOMPARE(endsOf(*form.Line3), (Ends{6000, 2250, 5800, 2450}));
        QCOMPARE(session->label(QStringLiteral("XLbl"))->left(), 5600.0f);
        QCOMPARE(session->label(QStringLiteral("ZeroValue"))->top(), 2250.0f);
        // log 2x over the new right half: offsets 0 to 3000 (0 fails).
        const std::vector<QPointF> dots = session->dots();
        QCOMPARE(dots.size(), std::size_t(3000));
        QCOMPARE(dots.front(), QPointF(3001, float(2250 - std::log(2 * 0.001) * 1000)));
        QCOMPARE(dots.back().x(), 6000.0);
        dialog::CanvasLabel *label = session->label(QStringLiteral("ValueLbl"));
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("0.5"));
        QCOMPARE(label->left(), 3500.0f);
        QCOMPARE(session->inkedPixels().empty(), false);
        QCOMPARE(session->box(QStringLiteral("LogTxt"))->text(), QStringLiteral("5"));
    }

    void aResizeBeforeAnyPressCentresTheAxes() {
        dialog::Form1 &form = session->form1();
        ui::sizeClientTwips(&form, 6000, 4500);
        QTRY_COMPARE(endsOf(*form.Line2), (Ends{3000, 0, 3000, 4500}));
        QCOMPARE(session->label(QStringLiteral("ZeroValue"))->left(), 3000.0f);
        QVERIFY(session->dots().empty());
    }

    void aWindowWiderThanSixteenBitOffsetsIsDrawnAcross_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<std::size_t>("dots");
        // 65520 twips: offsets -32760 to 32760.
        row("widest in 16 bits", 65520.0, std::size_t(65521));
        // 65535 twips: SW/2 = 32767.5 rounds to 32768, past 16 bits.
        row("past 16 bits", 65535.0, std::size_t(65537));
    }

    void aWindowWiderThanSixteenBitOffsetsIsDrawnAcross() {
        QFETCH(double, width);
        QFETCH(std::size_t, dots);
        dialog::Form1 &form = session->form1();
        ui::sizeClientTwips(&form, width, 1500);
        QTRY_COMPARE(form.scaleWidth(), width);
        session->press(QStringLiteral("AtanBtn"));
        QCOMPARE(session->dots().size(), dots);
        QCOMPARE(form.Line1->x2, width);
    }

    void offsetBoundsRoundHalvesToEven_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("last");  // SW/2 rounded, halves to the even neighbour
        row("one pixel, 7.5 up", 15.0, 8);
        row("three pixels, 22.5 down", 45.0, 22);
        row("design width, 4447.5 up", 8895.0, 4448);
    }

    void offsetBoundsRoundHalvesToEven() {
        QFETCH(double, width);
        QFETCH(int, last);
        dialog::Form1 &form = session->form1();
        ui::sizeClientTwips(&form, width, 1500);
        QTRY_COMPARE(form.scaleWidth(), width);

        session->press(QStringLiteral("SinBtn"));
        std::vector<QPointF> dots = session->dots();
        QCOMPARE(dots.size(), std::size_t(2 * last + 1));
        QCOMPARE(dots.front().x(), width / 2 - last);
        QCOMPARE(dots.back().x(), width / 2 + last);

        // The square root starts at the y axis.
        session->press(QStringLiteral("SqrBtn"));
        dots = session->dots();
        QCOMPARE(dots.size(), std::size_t(last + 1));
        QCOMPARE(dots.front(), QPointF(width / 2, 750));
        QCOMPARE(dots.back().x(), width / 2 + last);
    }

    void eachPressWipesTheCurveBefore() {
        session->press(QStringLiteral("SinBtn"));
        QVERIFY(session->inkedPixels().size() > 500);
        session->type(QStringLiteral("CosTxt"), QStringLiteral("abc"));
        session->press(QStringLiteral("CosBtn"));
        QVERIFY(session->inkedPixels().empty());
        QCOMPARE(session->form1().Line2->y2, 8265.0);
    }

    void theCurveSurvivesCoveringButNotTheNextPress() {
        dialog::Form1 &form = session->form1();
        session->press(QStringLiteral("SinBtn"));
        const QImage drawn = form.grab().toImage();
        // The first peak right of the origin, one unit up at π/2 units.
        const double peakX = 4447.5 + 1000 * M_PI / 2, peakY = 4132.5 - 1000;
        QVERIFY(darkNear(drawn, peakX, peakY));

        // Covered and uncovered: the window is painted again from its picture.
        form.hide();
        QVERIFY(!form.isVisible());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.repaint();
        QCOMPARE(form.grab().toImage(), drawn);

        // The next press's refresh wipes it, even when nothing new is drawn.
        session->type(QStringLiteral("CosTxt"), QStringLiteral("abc"));
        session->press(QStringLiteral("CosBtn"));
        const QImage wiped = form.grab().toImage();
        QVERIFY(!darkNear(wiped, peakX, peakY));
        QVERIFY(darkNear(wiped, 8895 - 200, 4132.5 + 200));  // the line objects stay
    }

    void valueLabelsAreHiddenAtEveryDrawing() {
        session->press(QStringLiteral("ZisuuBtn"));
        QVERIFY(session->label(QStringLiteral("ValueLbl"))->isVisible());
        QVERIFY(session->label(QStringLiteral("ValueLbl2"))->isVisible());
        session->press(QStringLiteral("TanBtn"));
        QVERIFY(!session->label(QStringLiteral("ValueLbl"))->isVisible());
        QVERIFY(!session->label(QStringLiteral("ValueLbl2"))->isVisible());
        session->press(QStringLiteral("LogBtn"));
        QVERIFY(session->label(QStringLiteral("ValueLbl"))->isVisible());
        session->press(QStringLiteral("SqrBtn"));
        QVERIFY(!session->label(QStringLiteral("ValueLbl"))->isVisible());
    }
};

QTEST_MAIN(AxesTest)
#include "test_axes.moc"
