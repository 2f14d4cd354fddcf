// SPDX-License-Identifier: MIT
// The seven single-coefficient "描画" buttons: the dots each one plots (their
// recorded coordinates and the pixels of the canvas), the intercept labels of
// the logarithm and the exponential, and the points that fail drawing nothing.
#include "dialog_fixture.h"

#include "data_rows.h"

#include "ui/twips.h"

#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <functional>
#include <map>
#include <set>

using dialog::testing::centreX;
using dialog::testing::centreY;
using dialog::testing::pixelOf;
using dialog::testing::runCentres;
using dialog::testing::Session;

namespace {

const std::map<QString, std::function<double(double)>> &functions() {
    static const std::map<QString, std::function<double(double)>> table = {
        {"sin", [](double t) { return std::sin(t); }},
        {"cos", [](double t) { return std::cos(t); }},
        {"tan", [](double t) { return std::tan(t); }},
        {"atan", [](double t) { return std::atan(t); }},
        {"log", [](double t) { return std::log(t); }},
        {"sqrt", [](double t) { return std::sqrt(t); }},
        {"exp", [](double t) { return std::exp(t); }},
    };
    return table;
}

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

}  // namespace

class SingleCoefficientFunctionsTest : public dialog::testing::SessionTest {
    Q_OBJECT
private slots:
    void dotsFollowTheFunction_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("firstOffset");
        QTest::addColumn<int>("lastOffset");

        row("sin", "SinBtn", "SinTxt", "1", "sin", -4448, 4448);
        row("sin 2x", "SinBtn", "SinTxt", "2", "sin", -4448, 4448);
        row("cos", "CosBtn", "CosTxt", "1", "cos", -4448, 4448);
        row("cos -x", "CosBtn", "CosTxt", "-1", "cos", -4448, 4448);
        row("tan", "TanBtn", "TanTxt", "1", "tan", -4448, 4448);
        row("atan 3x", "AtanBtn", "AtanTxt", "3", "atan", -4448, 4448);
        row("exp", "EBtn", "ETxt", "1", "exp", -4448, 4448);
        row("exp 0.5x", "EBtn", "ETxt", "0.5", "exp", -4448, 4448);
        // Offset 0 fails (log 0) and draws nothing.
        row("log", "LogBtn", "LogTxt", "1", "log", 1, 4448);
        row("log 2x", "LogBtn", "LogTxt", "2", "log", 1, 4448);
        row("sqrt", "SqrBtn", "SqrTxt", "1", "sqrt", 0, 4448);
        // A negative coefficient: the argument is positive left of the y
        // axis, where the loop runs now, up to offset 0 (log 0 fails there).
        row("log -x", "LogBtn", "LogTxt", "-1", "log", -4448, -1);
        row("log -0.5x", "LogBtn", "LogTxt", "-0.5", "log", -4448, -1);
        row("sqrt -x", "SqrBtn", "SqrTxt", "-1", "sqrt", -4448, 0);
        // √(0·x) is 0 everywhere: the whole x axis.
        row("sqrt 0x", "SqrBtn", "SqrTxt", "0", "sqrt", -4448, 4448);
        row("sqrt 0.25x", "SqrBtn", "SqrTxt", "0.25", "sqrt", 0, 4448);
    }

    void dotsFollowTheFunction() {
        QFETCH(QString, button);
        QFETCH(QString, box);
        QFETCH(QString, coefficient);
        QFETCH(QString, function);
        QFETCH(int, firstOffset);
        QFETCH(int, lastOffset);

        session->type(box, coefficient);
        session->press(button);
        const std::vector<QPointF> dots = session->dots();
        QCOMPARE(dots.size(), std::size_t(lastOffset - firstOffset + 1));
        const double k = coefficient.toDouble();
        const auto &f = functions().at(function);
        const QString off = dialog::testing::dotsOffTheCurve(
            dots, firstOffset, [&](int offset) { return f(offset * k / 1000.0); });
        QVERIFY2(off.isEmpty(), qPrintable(off));
    }

    void sinePeaksAndPeriod_data() {
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<std::vector<double>>("peaks");  // offsets in twips
        QTest::addColumn<std::vector<double>>("troughs");
        const double quarter = 1000 * M_PI / 2;
        row("period 2π × 1000", "1", std::vector<double>{quarter}, std::vector<double>{-quarter});
        row("doubled coefficient halves it", "2",
            std::vector<double>{-3 * quarter / 2, quarter / 2, 5 * quarter / 2},
            std::vector<double>{-5 * quarter / 2, -quarter / 2, 3 * quarter / 2});
    }

    void sinePeaksAndPeriod() {
        QFETCH(QString, coefficient);
        QFETCH(std::vector<double>, peaks);
        QFETCH(std::vector<double>, troughs);

        session->type(QStringLiteral("SinTxt"), coefficient);
        session->press(QStringLiteral("SinBtn"));
        const int top = pixelOf(centreY - 1000), bottom = pixelOf(centreY + 1000);
        std::vector<int> atTop, atBottom;
        for (const QPoint &pixel : session->inkedPixels()) {
            QVERIFY(pixel.y() >= top && pixel.y() <= bottom);
            if (pixel.y() == top)
                atTop.push_back(pixel.x());
            if (pixel.y() == bottom)
                atBottom.push_back(pixel.x());
        }
        const auto compareRuns = [](const std::vector<int> &xs,
                                    const std::vector<double> &offsets) {
            const std::vector<double> centres = runCentres(xs);
            if (centres.size() != offsets.size())
                return false;
            for (std::size_t i = 0; i < centres.size(); ++i)
                if (std::abs(centres[i] - ui::twipsToPixels(centreX + offsets[i])) > 1.5)
                    return false;
            return true;
        };
        QVERIFY(compareRuns(atTop, peaks));
        QVERIFY(compareRuns(atBottom, troughs));
    }

    void cosineOfMinusXDrawsTheSamePicture() {
        session->press(QStringLiteral("CosBtn"));
        const QImage plus = session->form1().picture().copy();
        session->type(QStringLiteral("CosTxt"), QStringLiteral("-1"));
        session->press(QStringLiteral("CosBtn"));
        QVERIFY(!session->inkedPixels().empty());
        QCOMPARE(session->form1().picture(), plus);
    }

    void theCurveGrowsFromLeftToRight() {
        PaintCounter counter;
        session->form1().installEventFilter(&counter);
        session->press(QStringLiteral("SinBtn"));
        session->form1().removeEventFilter(&counter);
        const std::vector<QPointF> dots = session->dots();
        for (std::size_t i = 1; i < dots.size(); ++i)
            QVERIFY(dots[i].x() > dots[i - 1].x());
        // Shown while it is drawn, not only once the handler returns.
        QVERIFY2(counter.paints >= 10, qPrintable(QString::number(counter.paints)));
    }

    void logarithmInterceptLabel_data() {
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::addColumn<bool>("drawn");
        row("1", "1", "1", float(centreX + 1000), float(centreY), true);
        row("2", "2", "0.5", float(centreX + 500), float(centreY), true);
        row("3", "3", "0.333333", float(centreX + 1000.0 / 3), float(centreY), true);
        // Drawn left of the y axis, through the label mirrored there.
        row("-1", "-1", "-1", float(centreX - 1000), float(centreY), true);
        // "-0.5" is wider than its 500 twips to the origin's "0": above the
        // axis, its bottom on it.
        row("-2", "-2", "-0.5", float(centreX - 500), float(251 * 15), true);
    }

    void logarithmInterceptLabel() {
        QFETCH(QString, coefficient);
        QFETCH(QString, caption);
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(bool, drawn);

        session->press(QStringLiteral("SinBtn"));  // a curve to be wiped, and a GraphY left over
        session->type(QStringLiteral("LogTxt"), coefficient);
        session->press(QStringLiteral("LogBtn"));
        dialog::CanvasLabel *label = session->label(QStringLiteral("ValueLbl"));
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->left(), left);
        QCOMPARE(label->top(), top);
        QCOMPARE(session->inkedPixels().empty(), !drawn);
        if (drawn) {
            // The curve meets the x axis where the label stands.
            const std::vector<QPointF> dots = session->dots();
            const bool rising = dots.front().y() > dots.back().y();
            const auto crossing =
                std::find_if(dots.begin(), dots.end(), [rising](const QPointF &p) {
                    return rising ? p.y() <= centreY : p.y() >= centreY;
                });
            QVERIFY(crossing != dots.end());
            QVERIFY(std::abs(crossing->x() - left) <= 1);
        }
    }

    void squareRootOfANegativeCoefficientIsDrawnLeftOfTheAxis() {
        session->type(QStringLiteral("SqrTxt"), QStringLiteral("-1"));
        session->press(QStringLiteral("SqrBtn"));
        int leftmost = 1 << 20, rightmost = -1;
        for (const QPoint &pixel : session->inkedPixels()) {
            leftmost = std::min(leftmost, pixel.x());
            rightmost = std::max(rightmost, pixel.x());
        }
        const double dpr = session->form1().picture().devicePixelRatio();
        QCOMPARE(leftmost, 0);
        QCOMPARE(rightmost, int((pixelOf(centreX) + 1) * dpr) - 1);
    }

    void exponentialInterceptLabel_data() {
        QTest::addColumn<QString>("bairitsuY");
        QTest::addColumn<float>("top");
        row("100 %", "100", float(centreY - 1000));
        row("50 %", "50", float(centreY - 500));
    }

    void exponentialInterceptLabel() {
        QFETCH(QString, bairitsuY);
        QFETCH(float, top);
        session->type(QStringLiteral("BairitsuYTxt"), bairitsuY);
        session->press(QStringLiteral("EBtn"));
        dialog::CanvasLabel *label = session->label(QStringLiteral("ValueLbl"));
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("1"));
        QCOMPARE(label->left(), float(centreX));
        QCOMPARE(label->top(), top);
        const std::vector<QPointF> dots = session->dots();
        QCOMPARE(dots.at(4448), QPointF(centreX, top));  // offset 0: the curve passes the label
    }

    void aCoefficientThatIsNotANumberDrawsNothing_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("box");
        for (const auto &[button, box] : {std::pair{"SinBtn", "SinTxt"},
                                          {"CosBtn", "CosTxt"},
                                          {"TanBtn", "TanTxt"},
                                          {"AtanBtn", "AtanTxt"},
                                          {"LogBtn", "LogTxt"},
                                          {"SqrBtn", "SqrTxt"},
                                          {"EBtn", "ETxt"}})
            row(button, button, box);
    }

    void aCoefficientThatIsNotANumberDrawsNothing() {
        QFETCH(QString, button);
        QFETCH(QString, box);
        session->press(button);
        QVERIFY(!session->inkedPixels().empty());
        for (const char *text : {"abc", "", "1,2,3"}) {
            session->type(box, QString::fromLatin1(text));
            session->press(button);
            QVERIFY2(session->dots().empty(), text);
            QVERIFY2(session->inkedPixels().empty(), text);
        }
    }

    void aLongTextDrawsWhatItsShortFormDraws_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("longText");
        QTest::addColumn<QString>("shortText");
        QTest::addColumn<bool>("drawn");
        // As long as a box takes: 32767 characters. Read again for every point,
        // such a text kept a press busy for about a minute.
        row("sin, blanks before 2", "SinBtn", "SinTxt", QString(32766, u' ') + u'2', "2", true);
        row("log, 0.5 and zeros", "LogBtn", "LogTxt", QStringLiteral("0.5") + QString(32764, u'0'),
            "0.5", true);
        row("cos, zeros before 3", "CosBtn", "CosTxt", QString(32766, u'0') + u'3', "3", true);
        row("atan, 1e-1 and blanks", "AtanBtn", "AtanTxt",
            QStringLiteral("1e-1") + QString(32763, u' '), "0.1", true);
        row("tan, not a number", "TanBtn", "TanTxt", QString(32767, u'a'), "a", false);
        row("exp, a number and more", "EBtn", "ETxt", QStringLiteral("2 ") + QString(32765, u'x'),
            "2 x", false);
        row("sqrt, not a number", "SqrBtn", "SqrTxt", QString(32767, u'.'), ".", false);
    }

    void aLongTextDrawsWhatItsShortFormDraws() {
        QFETCH(QString, button);
        QFETCH(QString, box);
        QFETCH(QString, longText);
        QFETCH(QString, shortText);
        QFETCH(bool, drawn);
        const std::vector<QPointF> expected = session->dotsWith(box, shortText, button);
        QCOMPARE(expected.empty(), !drawn);

        QCOMPARE(session->dotsWith(box, longText, button), expected);
        QCOMPARE(session->box(box)->text().size(), 32767);
    }

    void valuesBeyondSinglePrecisionAreNotPlotted() {
        // e^(1000 u) × 1000 leaves the single-precision range after u = 0.081.
        session->type(QStringLiteral("ETxt"), QStringLiteral("1000"));
        session->press(QStringLiteral("EBtn"));
        const std::vector<QPointF> dots = session->dots();
        QCOMPARE(dots.size(), std::size_t(4448 + 81 + 1));
        for (const QPointF &dot : dots)
            QVERIFY(std::isfinite(dot.y()));
        QCOMPARE(dots.back().x(), centreX + 81);
        QVERIFY(session->label(QStringLiteral("ValueLbl"))->isVisible());
    }

    void tangentRunsOutOfTheWindowNearItsAsymptotes() {
        session->press(QStringLiteral("TanBtn"));
        const std::vector<QPointF> dots = session->dots();
        QCOMPARE(dots.size(), std::size_t(8897));
        const auto outside = std::count_if(
            dots.begin(), dots.end(), [](const QPointF &p) { return p.y() < 0 || p.y() > 8265; });
        QVERIFY(outside > 0);
        QVERIFY(std::size_t(outside) < dots.size() / 4);
        // What is inked is the dots inside the window, each on its own pixel,
        // and nothing of those beyond its edges.
        const QSize size = session->form1().picture().size();
        std::set<std::pair<int, int>> expected, inked;
        for (const QPointF &dot : dots) {
            const QPoint pixel(pixelOf(dot.x()), pixelOf(dot.y()));
            if (pixel.x() >= 0 && pixel.x() < size.width() && pixel.y() >= 0 &&
                pixel.y() < size.height())
                expected.emplace(pixel.x(), pixel.y());
        }
        for (const QPoint &pixel : session->inkedPixels())
            inked.emplace(pixel.x(), pixel.y());
        QVERIFY(inked.size() > 500);
        QVERIFY(inked == expected);
    }
};

QTEST_MAIN(SingleCoefficientFunctionsTest)
#include "test_single_coefficient_functions.moc"
