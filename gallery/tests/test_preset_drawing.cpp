// SPDX-License-Identifier: MIT
// What each button asks of the picture, read from the surface's record of
// operations: the clear, the labels with their user coordinates, the two axes
// and the curve as one point followed by segments.
#include "gallery_fixture.h"

#include "data_rows.h"

#include <algorithm>
#include <cmath>
#include <set>

using gallery::testing::ShownForm;
using Op = ui::DrawOp;

namespace {

std::vector<Op> pressRecorded(ShownForm &shown, const char *button) {
    shown.picture().clearOps();
    shown.picture().setRecording(true);
    shown.press(button);
    shown.picture().setRecording(false);
    return shown.picture().ops();
}

std::vector<Op> ofKind(const std::vector<Op> &ops, Op::Kind kind) {
    std::vector<Op> found;
    for (const Op &op : ops)
        if (op.kind == kind)
            found.push_back(op);
    return found;
}

// The curve's points: the PSet, then the end of every segment after the axes.
std::vector<QPointF> curvePoints(const std::vector<Op> &ops) {
    std::vector<QPointF> points;
    bool started = false;
    for (const Op &op : ops) {
        if (op.kind == Op::PSet)
            started = true;
        if (started)
            points.push_back(op.kind == Op::PSet ? op.from : op.to);
    }
    return points;
}

// The ink of a label printed at a point, less the half pixel of smoothing at
// its edges, in pixels of the picture.
QRectF inkAt(const ui::Surface &picture, const QString &text, QPointF at) {
    return picture.textInk(text)
        .translated(picture.toPixels(at.x(), at.y()))
        .adjusted(0.5, 0.5, -0.5, -0.5);
}

bool near(double a, double b, double tolerance = 1e-6) { return std::abs(a - b) <= tolerance; }

bool isSingle(double value) { return static_cast<double>(static_cast<float>(value)) == value; }

}  // namespace

class TestPresetDrawing : public QObject {
    Q_OBJECT
private slots:
    void drawingOrder_data() { gallery::testing::addButtonRows(); }
    void drawingOrder();
    void labels_data();
    void labels();
    void axes_data();
    void axes();
    void curve_data();
    void curve();
    void sgnPassesZeroAsATinyNegativeNumber();
    void tanJoinsThePointsAcrossEachAsymptote();
    void rndDrawsDifferentValuesWithinAndBetweenPresses();
};

void TestPresetDrawing::drawingOrder() {
    QFETCH(QString, button);
    ShownForm shown;
    const std::vector<Op> ops = pressRecorded(shown, button.toLatin1().constData());
    QVERIFY(ops.size() > 6);
    QCOMPARE(ops.front().kind, Op::Cls);
    size_t i = 1;
    while (i < ops.size() && ops[i].kind == Op::Print)
        ++i;
    QVERIFY(i > 1);
    QCOMPARE(ops.at(i).kind, Op::Line);
    QCOMPARE(ops.at(i + 1).kind, Op::Line);
    QCOMPARE(ops.at(i + 2).kind, Op::PSet);
    for (size_t k = i + 3; k < ops.size(); ++k) {
        QCOMPARE(ops[k].kind, Op::Line);
        // Each segment starts where the previous point ended: `Line -(x, y)`.
        QCOMPARE(ops[k].from, ops[k - 1].kind == Op::PSet ? ops[k - 1].from : ops[k - 1].to);
    }
    for (size_t k = i; k < ops.size(); ++k) {
        QCOMPARE(ops[k].width, 5);
        QVERIFY(isSingle(ops[k].to.x()) && isSingle(ops[k].to.y()));
    }
}

void TestPresetDrawing::labels_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<QPointF>>("positions");

    const QStringList trig = {"y", "x", ">", "＾", "0", "π", "２π", "-π", "-２π"};
    const QList<QPointF> trig1 = {{0, 1},     {6.5, 0.01}, {6.75, -0.05}, {-0.1, 1}, {0.2, -0.01},
                                  {3, -0.01}, {6, 0.01},   {-3, -0.01},   {-6, 0.01}};
    const QStringList poly = {"y", "x", "0"};
    const QList<QPointF> polyAt = {{0, 20}, {30, 0}, {0, 0}};

    for (const char *name : {"Command5", "Command4", "Command3", "Command7", "Command8"})
        row(name, name, poly, polyAt);
    for (const char *name : {"Command2", "Command1", "Command9", "Command10", "Command12"})
        row(name, name, trig, trig1);
    row("tan", "Command6", trig,
        QList<QPointF>{{0, 5},
                       {6.5, 0.01},
                       {6.75, -0.05},
                       {-0.1, 5},
                       {0.2, 0},
                       {3, -0.01},
                       {6, 0.01},
                       {-3, -0.01},
                       {-6, 0.01}});
    row("sgn", "Command11", QStringList{"y", "x", ">", "＾", "0", "π", "２π", "1", "-1"},
        QList<QPointF>{{0, 0.9},
                       {6.5, 0.01},
                       {6.75, -0.05},
                       {-0.1, 1},
                       {0.2, -0.01},
                       {3, -0.01},
                       {6, 0.01},
                       {0, 0.5},
                       {0, -0.5}});
}

void TestPresetDrawing::labels() {
    QFETCH(QString, button);
    QFETCH(QStringList, texts);
    QFETCH(QList<QPointF>, positions);
    ShownForm shown;
    const std::vector<Op> prints =
        ofKind(pressRecorded(shown, button.toLatin1().constData()), Op::Print);
    QCOMPARE(prints.size(), size_t(texts.size()));
    std::vector<QRectF> printed;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const Op &op = prints[i];
        QCOMPARE(op.text, texts[i]);
        QVERIFY(isSingle(op.from.x()) && isSingle(op.from.y()));
        const QRectF ink = inkAt(shown.picture(), op.text, op.from);
        for (const QRectF &before : printed)
            QVERIFY2(!before.intersects(ink), qPrintable(op.text + " over an earlier label"));
        printed.push_back(ink);
        // At its place, unless it would be printed there over a label before it:
        // then it stands aside, within its own size of that place.
        const QRectF asked = inkAt(shown.picture(), op.text, positions[i]);
        const bool inTheWay = std::any_of(printed.begin(), printed.end() - 1,
                                          [&](const QRectF &r) { return r.intersects(asked); });
        const QString where =
            QString("%1 printed at (%2, %3)").arg(op.text).arg(op.from.x()).arg(op.from.y());
        if (!inTheWay) {
            QVERIFY2(near(op.from.x(), positions[i].x()) && near(op.from.y(), positions[i].y()),
                     qPrintable(where));
        } else {
            const QPointF shift = ink.center() - asked.center();
            QVERIFY2(std::abs(shift.x()) <= 2 * asked.width() + 1 &&
                         std::abs(shift.y()) <= 2 * asked.height() + 1,
                     qPrintable(where));
        }
    }
}

void TestPresetDrawing::axes_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QLineF>("xAxis");
    QTest::addColumn<QLineF>("yAxis");
    // The random frame keeps the polynomial frame's axes, which run past its edges.
    for (const char *name : {"Command5", "Command4", "Command3", "Command7", "Command8"})
        row(name, name, QLineF(-32, 0, 32, 0), QLineF(0, -20, 0, 20));
    for (const char *name :
         {"Command2", "Command1", "Command9", "Command10", "Command11", "Command12"})
        row(name, name, QLineF(-7, 0, 7, 0), QLineF(0, -1, 0, 1));
    row("tan", "Command6", QLineF(-7, 0, 7, 0), QLineF(0, -5, 0, 5));
}

void TestPresetDrawing::axes() {
    QFETCH(QString, button);
    QFETCH(QLineF, xAxis);
    QFETCH(QLineF, yAxis);
    ShownForm shown;
    const std::vector<Op> lines =
        ofKind(pressRecorded(shown, button.toLatin1().constData()), Op::Line);
    QVERIFY(lines.size() >= 2);
    QCOMPARE(QLineF(lines[0].from, lines[0].to), xAxis);
    QCOMPARE(QLineF(lines[1].from, lines[1].to), yAxis);
}

void TestPresetDrawing::curve_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("points");
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<double>("lastX");
    QTest::addColumn<QPointF>("sample");  // one more point the curve passes through

    row("x", "Command5", 61, QPointF(-30, -30), 30.0, QPointF(7, 7));
    row("x^2", "Command4", 61, QPointF(-30, 180), 30.0, QPointF(-7, 9.8));
    row("x^3", "Command3", 61, QPointF(-30, -27), 30.0, QPointF(10, 1));
    row("sin", "Command2", 1401, QPointF(-7, std::sin(-7.0)), 7.0, QPointF(1.57, std::sin(1.57)));
    row("cos", "Command1", 1401, QPointF(-7, std::cos(-7.0)), 7.0, QPointF(3.14, std::cos(3.14)));
    row("tan", "Command6", 14000, QPointF(-7, std::tan(-7.0)), 6.999,
        QPointF(0.785, std::tan(0.785)));
    row("log", "Command7", 30, QPointF(0.0001, 5 * std::log(0.0001)), 29.0001,
        QPointF(1.0001, 5 * std::log(1.0001)));
    row("arctan", "Command9", 1401, QPointF(-7, std::atan(-7.0) / 2), 7.0,
        QPointF(1, std::atan(1.0) / 2));
    row("e^x", "Command10", 1401, QPointF(-7, std::exp(-7.0) / 2), 7.0,
        QPointF(0.69, std::exp(0.69) / 2));
    row("sgn", "Command11", 1401, QPointF(-7, -0.5), 7.0, QPointF(3, 0.5));
    row("sqrt starts at the origin", "Command12", 701, QPointF(0, 0), 7.0, QPointF(4, 1));
}

void TestPresetDrawing::curve() {
    QFETCH(QString, button);
    QFETCH(int, points);
    QFETCH(QPointF, first);
    QFETCH(double, lastX);
    QFETCH(QPointF, sample);
    ShownForm shown;
    const std::vector<QPointF> curve =
        curvePoints(pressRecorded(shown, button.toLatin1().constData()));
    QCOMPARE(curve.size(), size_t(points));
    QVERIFY2(
        near(curve.front().x(), first.x()) && near(curve.front().y(), first.y(), 1e-4),
        qPrintable(QString("first point (%1, %2)").arg(curve.front().x()).arg(curve.front().y())));
    QVERIFY(near(curve.back().x(), lastX, 1e-5));
    QVERIFY(curve.back().x() <= lastX + 1e-6);
    bool passes = false;
    for (const QPointF &point : curve)
        passes = passes || (near(point.x(), sample.x(), 1e-5) && near(point.y(), sample.y(), 1e-5));
    QVERIFY2(passes, "the curve misses its sample point");
}

void TestPresetDrawing::sgnPassesZeroAsATinyNegativeNumber() {
    ShownForm shown;
    const std::vector<QPointF> curve = curvePoints(pressRecorded(shown, "Command11"));
    int jumps = 0;
    for (size_t i = 1; i < curve.size(); ++i) {
        QVERIFY(curve[i].y() == -0.5 || curve[i].y() == 0.5);  // never 0: x never is exactly 0
        if (curve[i - 1].y() == curve[i].y())
            continue;
        ++jumps;
        QVERIFY(curve[i - 1].x() < 0);
        QVERIFY(curve[i - 1].x() > -1e-9);
        QVERIFY(near(curve[i].x(), 0.01, 1e-6));
        QCOMPARE(curve[i - 1].y(), -0.5);
    }
    QCOMPARE(jumps, 1);
}

void TestPresetDrawing::tanJoinsThePointsAcrossEachAsymptote() {
    ShownForm shown;
    const std::vector<QPointF> curve = curvePoints(pressRecorded(shown, "Command6"));
    std::vector<double> crossings;
    for (size_t i = 1; i < curve.size(); ++i)
        if (curve[i - 1].y() > 100 && curve[i].y() < -100)
            crossings.push_back(curve[i].x());
    QCOMPARE(crossings.size(), size_t(4));
    const double asymptotes[] = {-3 * M_PI / 2, -M_PI / 2, M_PI / 2, 3 * M_PI / 2};
    for (size_t i = 0; i < 4; ++i)
        QVERIFY(near(crossings[i], asymptotes[i], 0.001));
}

void TestPresetDrawing::rndDrawsDifferentValuesWithinAndBetweenPresses() {
    ShownForm shown;
    const std::vector<QPointF> firstPress = curvePoints(pressRecorded(shown, "Command8"));
    const std::vector<QPointF> secondPress = curvePoints(pressRecorded(shown, "Command8"));
    QCOMPARE(firstPress.size(), size_t(61));
    QCOMPARE(secondPress.size(), size_t(61));
    std::set<double> values;
    for (size_t i = 0; i < firstPress.size(); ++i) {
        QCOMPARE(firstPress[i].x(), -30.0 + static_cast<double>(i));
        QVERIFY(firstPress[i].y() >= 0 && firstPress[i].y() < 1);
        values.insert(firstPress[i].y());
    }
    QVERIFY2(values.size() > 50, "the random points are (nearly) all the same");
    int same = 0;
    for (size_t i = 0; i < firstPress.size(); ++i)
        same += firstPress[i] == secondPress[i];
    QVERIFY2(same < 5, "a second press repeats the first picture");
}

QTEST_MAIN(TestPresetDrawing)
#include "test_preset_drawing.moc"
