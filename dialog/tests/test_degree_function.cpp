// SPDX-License-Identifier: MIT
// The degree-n button, y = a·x^n + b: the dots it plots, the y-intercept in
// ValueLbl, the true x-intercept in ValueLbl2, and the real constant term.
#include "dialog_fixture.h"

#include "data_rows.h"

#include "dialog/value_labels.h"

#include "ui/twips.h"

#include <QLineEdit>
#include <QTest>
#include <cmath>

using dialog::testing::centreX;
using dialog::testing::centreY;
using dialog::testing::pixelOf;
using dialog::testing::runCentres;
using dialog::testing::Session;

namespace {

// Types a, n and b into their boxes and presses the row's button.
void drawPower(Session &session, const QString &a, const QString &n, const QString &b) {
    session.type(QStringLiteral("Zisuu1Txt"), a);
    session.type(QStringLiteral("Zisuu2Txt"), n);
    session.type(QStringLiteral("Zisuu3Txt"), b);
    session.press(QStringLiteral("ZisuuBtn"));
}

}  // namespace

class DegreeFunctionTest : public dialog::testing::SessionTest {
    Q_OBJECT
private slots:
    void dotsFollowTheFunction_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("n");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("firstOffset");
        row("x + 1", "1", "1", 1.0, -4448);
        row("x + 2.5, a real constant", "1", "1", 2.5, -4448);
        row("x^2", "1", "2", 0.0, -4448);
        row("x^2 - 4", "1", "2", -4.0, -4448);
        row("0.5x^3 - 1.25", "0.5", "3", -1.25, -4448);
        row("-x^2 + 2", "-1", "2", 2.0, -4448);
        row("constant 0x + 3", "0", "1", 3.0, -4448);
        // A negative base has no power 0.5: the left half is not drawn.
        row("x^0.5", "1", "0.5", 0.0, 0);
    }

    void dotsFollowTheFunction() {
        QFETCH(QString, a);
        QFETCH(QString, n);
        QFETCH(double, b);
        QFETCH(int, firstOffset);
        drawPower(*session, a, n, QString::number(b));

        const std::vector<QPointF> dots = session->dots();
        QCOMPARE(dots.size(), std::size_t(4448 - firstOffset + 1));
        const QString off = dialog::testing::dotsOffTheCurve(dots, firstOffset, [&](int offset) {
            return a.toDouble() * std::pow(offset / 1000.0, n.toDouble()) + b;
        });
        QVERIFY2(off.isEmpty(), qPrintable(off));
    }

    void interceptLabels_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("b");
        // The y-intercept in ValueLbl, the x-intercept in ValueLbl2: caption
        // (empty: hidden), left and top in twips.
        QTest::addColumn<QString>("yCaption");
        QTest::addColumn<float>("yLeft");
        QTest::addColumn<float>("yTop");
        QTest::addColumn<QString>("xCaption");
        QTest::addColumn<float>("xLeft");
        QTest::addColumn<float>("xTop");
        const auto row = [](const char *name, const char *a, const char *n, const char *b,
                            const char *yCaption, double yLeft, double yTop, const char *xCaption,
                            double xLeft, double xTop) {
            QTest::newRow(name) << a << n << b << yCaption << float(yLeft) << float(yTop)
                                << xCaption << float(xLeft) << float(xTop);
        };
        constexpr double X = centreX, Y = centreY;
        // Where the place rule puts them: top-left corner at the point.
        row("line x + 1", "1", "1", "1", "1", X, Y - 1000, "-1", X - 1000, Y);
        row("2.5x - 1", "2.5", "1", "-1", "-1", X, Y + 1000, "0.4", X + 400, Y);
        row("0.125x^3 + 1, odd root", "0.125", "3", "1", "1", X, Y - 1000, "-2", X - 2000, Y);
        row("x^0.5 - 1", "1", "0.5", "-1", "-1", X, Y + 1000, "1", X + 1000, Y);
        row("b 2.5 is not rounded", "1", "1", "2.5", "2.5", X, Y - 2500, "-2.5", X - 2500, Y);
        row("x^2 + 1, no root", "1", "2", "1", "1", X, Y - 1000, "", 0, 0);
        row("a = 0", "0", "1", "1", "1", X, Y - 1000, "", 0, 0);
        // x^0 is 1: the line y = a + b, on no x-intercept.
        row("n = 0", "1", "0", "1", "2", X, Y - 2000, "", 0, 0);
        // 1/x has no value at 0: no y-intercept. "-0.5" is wider than the
        // 500 twips to the origin's "0": it stands above the axis instead,
        // its bottom on the axis (251 px from the top).
        row("1/x + 2", "1", "-1", "2", "", 0, 0, "-0.5", X - 500, 251 * 15);
        row("2x + 1", "2", "1", "1", "1", X, Y - 1000, "-0.5", X - 500, 251 * 15);
        // The origin has its "0": a label there would print it twice.
        row("parabola x^2", "1", "2", "0", "", 0, 0, "", 0, 0);
        row("-x^2", "-1", "2", "0", "", 0, 0, "", 0, 0);
        // Moved inward at the bottom edge (8265 twips): 526 px - 25 px.
        row("x^2 - 4", "1", "2", "-4", "-4", X, 526 * 15, "2", X + 2000, Y);
        // Under the arrowhead of the y axis and "y": moved to the nearest
        // free place (NaN: wherever that is, checked to be clear).
        row("x^2 + 4", "1", "2", "4", "4", qQNaN(), qQNaN(), "", 0, 0);
        // Over the origin's "0" on both sides above: left of the y axis.
        row("x^2 - 0.25", "1", "2", "-0.25", "-0.25", 244 * 15, Y + 250, "0.5", X + 500, Y);
    }

    void interceptLabels() {
        QFETCH(QString, a);
        QFETCH(QString, n);
        QFETCH(QString, b);
        QFETCH(QString, yCaption);
        QFETCH(float, yLeft);
        QFETCH(float, yTop);
        QFETCH(QString, xCaption);
        QFETCH(float, xLeft);
        QFETCH(float, xTop);
        drawPower(*session, a, n, b);

        const std::pair<const char *, std::tuple<QString, float, float>> expected[] = {
            {"ValueLbl", {yCaption, yLeft, yTop}},
            {"ValueLbl2", {xCaption, xLeft, xTop}},
        };
        for (const auto &[name, place] : expected) {
            const auto &[caption, left, top] = place;
            dialog::CanvasLabel *label = session->label(QString::fromLatin1(name));
            QCOMPARE(label->isVisible(), !caption.isEmpty());
            if (caption.isEmpty())
                continue;
            QCOMPARE(label->text(), caption);
            if (std::isnan(left)) {
                const QRect rect = dialog::textRect(*label);
                for (const QRect &taken : dialog::takenRects(session->form1(), *label))
                    QVERIFY(!taken.intersects(rect));
                continue;
            }
            QVERIFY2(std::abs(label->left() - left) < 0.01,
                     qPrintable(QString::number(label->left())));
            QVERIFY2(std::abs(label->top() - top) < 0.01,
                     qPrintable(QString::number(label->top())));
        }
    }

    void evenPowersLabelBothRoots_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("b");
        QTest::addColumn<double>("root");  // ValueLbl2 at +root, ValueLbl3 at -root
        QTest::addColumn<bool>("both");
        row("x^2 - 1", "1", "2", "-1", 1.0, true);
        row("0.5x^2 - 2", "0.5", "2", "-2", 2.0, true);
        row("-x^4 + 1", "-1", "4", "1", 1.0, true);
        row("x^-2 - 4", "1", "-2", "-4", 0.5, true);
        row("x^3 - 1, one real root", "1", "3", "-1", 1.0, false);
        row("x^0.5 - 1, right half only", "1", "0.5", "-1", 1.0, false);
        row("x^2, a double root", "1", "2", "0", 0.0, false);
    }

    void evenPowersLabelBothRoots() {
        QFETCH(QString, a);
        QFETCH(QString, n);
        QFETCH(QString, b);
        QFETCH(double, root);
        QFETCH(bool, both);
        drawPower(*session, a, n, b);
        // The drawn curve changes sign (or touches the axis) at each root.
        const std::vector<QPointF> dots = session->dots();
        const auto crossesAt = [&](double x) {
            for (std::size_t i = 1; i < dots.size(); ++i)
                if ((dots[i - 1].y() - centreY) * (dots[i].y() - centreY) <= 0 &&
                    std::abs(dots[i].x() - x) <= ui::pixelsToTwips(1))
                    return true;
            return false;
        };
        dialog::CanvasLabel *positive = session->label(QStringLiteral("ValueLbl2"));
        dialog::CanvasLabel *negative = session->label(QStringLiteral("ValueLbl3"));
        if (root != 0.0) {
            QVERIFY(positive->isVisible());
            QCOMPARE(positive->text(), QString::number(root));
            QVERIFY(crossesAt(centreX + root * 1000));
        }
        QCOMPARE(negative->isVisible(), both);
        if (both) {
            QCOMPARE(negative->text(), QString::number(-root));
            QVERIFY(crossesAt(centreX - root * 1000));
        }
    }

    void theParabolaMeetsTheAxisAtItsRoots() {
        session->type(QStringLiteral("Zisuu2Txt"), QStringLiteral("2"));
        session->type(QStringLiteral("Zisuu3Txt"), QStringLiteral("-4"));
        session->press(QStringLiteral("ZisuuBtn"));
        std::vector<int> onAxis;
        for (const QPoint &pixel : session->inkedPixels())
            if (pixel.y() == pixelOf(centreY))
                onAxis.push_back(pixel.x());
        const std::vector<double> crossings = runCentres(onAxis);
        QCOMPARE(crossings.size(), std::size_t(2));
        QVERIFY(std::abs(crossings[0] - ui::twipsToPixels(centreX - 2000)) <= 1);
        QVERIFY(std::abs(crossings[1] - ui::twipsToPixels(centreX + 2000)) <= 1);
        QCOMPARE(session->label(QStringLiteral("ValueLbl2"))->left(), float(centreX + 2000));
    }

    void theConstantTermIsReal_data() {
        QTest::addColumn<QString>("bairitsuY");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("onCanvas");
        QTest::addColumn<double>("top");
        // 40 × 1000 twips lies far above the canvas: no dot is seen. It is
        // no 16-bit overflow any more, so the dots are still computed.
        row("40 at 1000 twips a unit", "100", "40", false, centreY - 40000);
        row("40 at 100 twips a unit", "10", "40", true, centreY - 4000);
        row("0.75 at 1000 twips a unit", "100", "0.75", true, centreY - 750);
        // 0.001 % rounds to 0 twips a unit: the curve lies flat on the axis.
        row("-1e5 flattened at 0.001 %", "0.001", "-1e5", true, centreY);
    }

    void theConstantTermIsReal() {
        QFETCH(QString, bairitsuY);
        QFETCH(QString, b);
        QFETCH(bool, onCanvas);
        QFETCH(double, top);
        session->type(QStringLiteral("BairitsuYTxt"), bairitsuY);
        session->type(QStringLiteral("Zisuu3Txt"), b);
        session->press(QStringLiteral("ZisuuBtn"));
        const std::vector<QPointF> dots = session->dots();
        QCOMPARE(dots.size(), std::size_t(2 * 4448 + 1));
        // The dot at the origin's offset stands b units above the x axis.
        QCOMPARE(dots[4448].y(), top);
        QCOMPARE(!session->inkedPixels().empty(), onCanvas);
    }

    void aConstantThatIsNotANumberDrawsNothing() {
        session->type(QStringLiteral("Zisuu3Txt"), QStringLiteral("3"));
        session->press(QStringLiteral("ZisuuBtn"));
        session->type(QStringLiteral("Zisuu3Txt"), QStringLiteral("abc"));
        session->press(QStringLiteral("ZisuuBtn"));
        // The variable holds the text, as a does; nothing is plotted with it.
        QVERIFY(session->dialog().state().Teisuu);
        QVERIFY(!session->dialog().state().Teisuu->isNumber());
        QVERIFY(session->dots().empty());
        QVERIFY(session->inkedPixels().empty());
        QVERIFY(!session->label(QStringLiteral("ValueLbl"))->isVisible());
        QVERIFY(!session->label(QStringLiteral("ValueLbl2"))->isVisible());
    }

    void anExponentThatIsNotANumberDrawsNothing() {
        session->type(QStringLiteral("Zisuu2Txt"), QStringLiteral("two"));
        session->press(QStringLiteral("ZisuuBtn"));
        QVERIFY(session->inkedPixels().empty());
        QVERIFY(!session->label(QStringLiteral("ValueLbl2"))->isVisible());
        QVERIFY(!session->label(QStringLiteral("ValueLbl"))->isVisible());
    }

    void aLongTextDrawsWhatItsShortFormDraws_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("longText");
        QTest::addColumn<QString>("shortText");
        QTest::addColumn<bool>("drawn");
        // As long as a box takes: 32767 characters. Read again for every point,
        // such a text kept a press busy for about a minute. b is 1 and every n
        // here odd, so each curve that is drawn meets the x axis.
        row("a, 0.5 and zeros", "Zisuu1Txt", QStringLiteral("0.5") + QString(32764, u'0'), "0.5",
            true);
        row("a, zeros before 2", "Zisuu1Txt", QString(32766, u'0') + u'2', "2", true);
        row("a, not a number", "Zisuu1Txt", QString(32767, u'a'), "a", false);
        row("n, blanks before 3", "Zisuu2Txt", QString(32766, u' ') + u'3', "3", true);
        row("n, 5e0 and blanks", "Zisuu2Txt", QStringLiteral("5e0") + QString(32764, u' '), "5",
            true);
        row("n, not a number", "Zisuu2Txt", QString(32767, u'n'), "n", false);
    }

    void aLongTextDrawsWhatItsShortFormDraws() {
        QFETCH(QString, box);
        QFETCH(QString, longText);
        QFETCH(QString, shortText);
        QFETCH(bool, drawn);
        const QString button = QStringLiteral("ZisuuBtn");
        const std::vector<QPointF> expected = session->dotsWith(box, shortText, button);
        const bool rootShown = session->label(QStringLiteral("ValueLbl2"))->isVisible();
        QCOMPARE(expected.empty(), !drawn);
        QCOMPARE(rootShown, drawn);

        QCOMPARE(session->dotsWith(box, longText, button), expected);
        QCOMPARE(session->box(box)->text().size(), 32767);
        QCOMPARE(session->label(QStringLiteral("ValueLbl2"))->isVisible(), rootShown);
    }
};

QTEST_MAIN(DegreeFunctionTest)
#include "test_degree_function.moc"
