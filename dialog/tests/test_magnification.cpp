// SPDX-License-Identifier: MIT
// GetBairitsu as the user reaches it: type the magnification boxes, press a
// button, read the scale factors it left in Dialog's state and what it drew.
#include "dialog_fixture.h"

#include "data_rows.h"

#include "dialog/dialog_window.h"

#include <QTest>
#include <optional>

using dialog::testing::Session;

class MagnificationTest : public dialog::testing::SessionTest {
    Q_OBJECT
private slots:
    void scaleFactors_data() {
        QTest::addColumn<QString>("xText");
        QTest::addColumn<QString>("yText");
        QTest::addColumn<double>("bairitsuX");
        QTest::addColumn<int>("bairitsuY");

        // Before each row the factors are 777.0 and 77 (from 77.7 and 7.7).
        row("defaults", "100", "100", 1000.0, 1000);
        row("sign ignored", "-50", "-50", 500.0, 500);
        row("x keeps its fraction", "12.34", "12.34", 123.4, 123);
        row("2.5 to even", "100", "0.25", 1000.0, 2);
        row("7.5 to even", "100", "0.75", 1000.0, 8);
        row("largest y", "100", "3276.7", 1000.0, 32767);
        row("y out of range", "100", "3276.8", 1000.0, 77);
        row("y negative out of range", "100", "-3276.9", 1000.0, 77);
        row("y not a number", "200", "abc", 2000.0, 77);
        row("y empty", "200", "", 2000.0, 77);
        row("x not a number", "abc", "100", 777.0, 77);
        row("x too large", "1e308", "100", 777.0, 77);
        row("x huge", "1e30", "100", 1e31, 1000);
        row("x beyond a double", "1e400", "100", 777.0, 77);
        row("x NaN", "NaN", "100", 777.0, 77);
        row("y huge", "100", "1e30", 1000.0, 77);
        row("y beyond a double", "100", "1e400", 1000.0, 77);
        row("y NaN", "200", "NaN", 2000.0, 77);
        row("blanks around", " 100 ", " 50 ", 1000.0, 500);
    }

    void scaleFactors() {
        QFETCH(QString, xText);
        QFETCH(QString, yText);
        QFETCH(double, bairitsuX);
        QFETCH(int, bairitsuY);

        session->type(QStringLiteral("BairitsuXTxt"), QStringLiteral("77.7"));
        session->type(QStringLiteral("BairitsuYTxt"), QStringLiteral("7.7"));
        session->press(QStringLiteral("SinBtn"));
        const dialog::DialogState &state = session->dialog().state();
        QCOMPARE(state.BairitsuX, std::optional<double>(777.0));
        QCOMPARE(state.BairitsuY, int16_t(77));

        session->type(QStringLiteral("BairitsuXTxt"), xText);
        session->type(QStringLiteral("BairitsuYTxt"), yText);
        session->press(QStringLiteral("SinBtn"));
        QVERIFY(state.BairitsuX.has_value());
        QCOMPARE(*state.BairitsuX, bairitsuX);
        QCOMPARE(state.BairitsuY, int16_t(bairitsuY));
        // A failed magnification is silent: the curve is drawn with the factors kept.
        QVERIFY(!session->dots().empty());
    }

    void aNonNumericXOnTheFirstPressLeavesItEmpty() {
        session->type(QStringLiteral("BairitsuXTxt"), QStringLiteral("abc"));
        session->press(QStringLiteral("SinBtn"));
        QVERIFY(!session->dialog().state().BairitsuX.has_value());
        // Empty reads as 0, and every point divides by it.
        QVERIFY(session->dots().empty());
        QVERIFY(session->inkedPixels().empty());
    }

    void aZeroXFailsEveryPoint() {
        session->type(QStringLiteral("BairitsuXTxt"), QStringLiteral("0"));
        for (const char *button : {"SinBtn", "ZisuuBtn", "LogBtn", "EBtn"}) {
            session->press(QString::fromLatin1(button));
            QVERIFY2(session->dots().empty(), button);
        }
    }

    void aZeroYFlattensTheCurveOntoTheAxis() {
        session->type(QStringLiteral("BairitsuYTxt"), QStringLiteral("0"));
        session->press(QStringLiteral("EBtn"));
        const std::vector<QPointF> dots = session->dots();
        QCOMPARE(dots.size(), std::size_t(8897));
        for (const QPointF &dot : dots)
            QCOMPARE(dot.y(), 4132.5);
        const int axisRow = dialog::testing::pixelOf(4132.5);
        for (const QPoint &pixel : session->inkedPixels())
            QCOMPARE(pixel.y(), axisRow);
    }

    void theMagnificationScalesTheCurve() {
        session->type(QStringLiteral("BairitsuXTxt"), QStringLiteral("50"));
        session->type(QStringLiteral("BairitsuYTxt"), QStringLiteral("200"));
        session->press(QStringLiteral("SinBtn"));
        // The first peak right of the origin: 2000 twips up at offset π/2 × 500.
        double highest = 1e9, at = 0;
        for (const QPointF &dot : session->dots())
            if (dot.x() >= 4447.5 && dot.x() < 4447.5 + 1570 && dot.y() < highest) {
                highest = dot.y();
                at = dot.x();
            }
        QVERIFY(std::abs(highest - (4132.5 - 2000)) < 0.01);
        QVERIFY(std::abs(at - (4447.5 + 785.4)) < 1);
    }
};

QTEST_MAIN(MagnificationTest)
#include "test_magnification.moc"
