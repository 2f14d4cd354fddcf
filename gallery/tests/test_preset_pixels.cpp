// SPDX-License-Identifier: MIT
// What each button leaves in the picture: the frame's axes crossing at the
// centre, curve points in user coordinates found as ink at their pixels, the
// edges where curves leave the frame, and a press replacing the picture.
#include "gallery_fixture.h"

#include "data_rows.h"

#include <cmath>

using gallery::testing::inkBounds;
using gallery::testing::inkIn;
using gallery::testing::inkNear;
using gallery::testing::ShownForm;

namespace {

// A strip of pixel rows, between two user x values, along the top edge.
QRect topStrip(ui::Surface &picture, double fromX, double toX) {
    const int left = static_cast<int>(std::ceil(picture.toPixels(fromX, 0).x()));
    const int right = static_cast<int>(std::floor(picture.toPixels(toX, 0).x()));
    return QRect(QPoint(left, 0), QPoint(right, 2));
}

QRect bottomStrip(ui::Surface &picture, double fromX, double toX) {
    const int bottom = picture.height() - 1;
    QRect strip = topStrip(picture, fromX, toX);
    return QRect(QPoint(strip.left(), bottom - 2), QPoint(strip.right(), bottom));
}

}  // namespace

class TestPresetPixels : public QObject {
    Q_OBJECT
private slots:
    void axesCrossAtTheCentre_data() { gallery::testing::addButtonRows(); }
    void axesCrossAtTheCentre();
    void curvePoints_data();
    void curvePoints();
    void cubeLeavesThroughTopAndBottomNear27();
    void expLeavesThroughTheTopAtLn2();
    void logEntersThroughTheBottom();
    void rndPointsAreDrawnAndChangeFromPressToPress();
    void pressReplacesThePreviousPicture();
    void pictureSurvivesBeingRepainted();
    void labelsArePrintedLarge();
    void linesAreFivePixelsWide();
};

void TestPresetPixels::axesCrossAtTheCentre() {
    QFETCH(QString, button);
    ShownForm shown;
    shown.press(button.toLatin1().constData());
    ui::Surface &picture = shown.picture();
    const QImage image = picture.picture();
    const QPointF centre(picture.width() / 2.0, picture.height() / 2.0);
    QVERIFY(std::abs(picture.toPixels(0, 0).x() - centre.x()) < 1);
    QVERIFY(std::abs(picture.toPixels(0, 0).y() - centre.y()) < 1);
    // Both axes run edge to edge through the centre.
    for (double f : {0.02, 0.3, 0.7, 0.98}) {
        QVERIFY2(inkNear(image, QPointF(picture.width() * f, centre.y()), 1), "x axis");
        QVERIFY2(inkNear(image, QPointF(centre.x(), picture.height() * f), 1), "y axis");
    }
}

void TestPresetPixels::curvePoints_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QPointF>("at");  // user coordinates
    QTest::addColumn<bool>("drawn");
    row("x on", "Command5", QPointF(10, 10), true);
    row("x off", "Command5", QPointF(10, -10), false);
    row("x^2 on", "Command4", QPointF(-7, 9.8), true);
    row("x^2 off", "Command4", QPointF(7, -9.8), false);
    row("x^3 on", "Command3", QPointF(20, 8), true);
    row("x^3 off", "Command3", QPointF(-20, 8), false);
    row("sin on", "Command2", QPointF(M_PI / 6, 0.5), true);
    row("sin off", "Command2", QPointF(-M_PI / 6, 0.5), false);
    row("cos on", "Command1", QPointF(M_PI / 3, 0.5), true);
    row("cos off", "Command1", QPointF(M_PI / 3, -0.5), false);
    row("tan on", "Command6", QPointF(M_PI / 4, 1), true);
    row("tan asymptote stroke", "Command6", QPointF(M_PI / 2, 3.5), true);
    row("tan off", "Command6", QPointF(-M_PI / 4, 1), false);
    row("log on", "Command7", QPointF(10.0001, 5 * std::log(10.0001)), true);
    row("log off", "Command7", QPointF(-10, 10), false);
    row("arctan on", "Command9", QPointF(1, std::atan(1.0) / 2), true);
    row("arctan off", "Command9", QPointF(-1, std::atan(1.0) / 2), false);
    row("e^x on", "Command10", QPointF(0, 0.5), true);
    row("e^x off", "Command10", QPointF(-3, 0.5), false);
    row("sgn left", "Command11", QPointF(-3, -0.5), true);
    row("sgn right", "Command11", QPointF(3, 0.5), true);
    row("sgn not left-up", "Command11", QPointF(-4, 0.5), false);
    row("sgn not right-down", "Command11", QPointF(4, -0.5), false);
    row("sqrt on", "Command12", QPointF(1, 0.5), true);
    row("sqrt nothing left of 0", "Command12", QPointF(-1, 0.3), false);
}

void TestPresetPixels::curvePoints() {
    QFETCH(QString, button);
    QFETCH(QPointF, at);
    QFETCH(bool, drawn);
    ShownForm shown;
    shown.press(button.toLatin1().constData());
    ui::Surface &picture = shown.picture();
    QCOMPARE(inkNear(picture.picture(), picture.toPixels(at.x(), at.y()), 2), drawn);
}

void TestPresetPixels::cubeLeavesThroughTopAndBottomNear27() {
    ShownForm shown;
    shown.press("Command3");
    ui::Surface &picture = shown.picture();
    const QImage image = picture.picture();
    const double edge = 27.0 + (20 - 19.683) / (21.952 - 19.683);  // 27.14
    QVERIFY(inkNear(image, picture.toPixels(edge, 20) + QPointF(0, 1), 2));
    QVERIFY(inkNear(image, picture.toPixels(-edge, -20) - QPointF(0, 2), 2));
    QVERIFY(!inkIn(image, topStrip(picture, 2, 26.6)));
    QVERIFY(!inkIn(image, topStrip(picture, 27.6, 32)));
    QVERIFY(!inkIn(image, bottomStrip(picture, -32, -27.6)));
    QVERIFY(!inkIn(image, bottomStrip(picture, -26.6, -2)));
}

void TestPresetPixels::expLeavesThroughTheTopAtLn2() {
    ShownForm shown;
    shown.press("Command10");
    ui::Surface &picture = shown.picture();
    const QImage image = picture.picture();
    QVERIFY(inkNear(image, picture.toPixels(std::log(2.0), 1) + QPointF(0, 1), 2));
    QVERIFY(!inkIn(image, topStrip(picture, 0.85, 7)));
    // Left of the crossing the curve is inside the frame, below the top edge.
    QVERIFY(!inkNear(image, picture.toPixels(0.6, 1) + QPointF(0, 1), 1));
}

void TestPresetPixels::logEntersThroughTheBottom() {
    ShownForm shown;
    shown.press("Command7");
    ui::Surface &picture = shown.picture();
    const QImage image = picture.picture();
    // The first segment runs from (0.0001, -46.05) to (1.0001, 0.0005).
    const double entry = 0.0001 + 26.0517 / 46.0522;
    QVERIFY(inkNear(image, picture.toPixels(entry, -20) - QPointF(0, 2), 2));
    QVERIFY(!inkIn(image, bottomStrip(picture, 1.2, 32)));
}

void TestPresetPixels::rndPointsAreDrawnAndChangeFromPressToPress() {
    ShownForm shown;
    ui::Surface &picture = shown.picture();
    picture.setRecording(true);
    shown.press("Command8");
    const QImage first = picture.picture();
    // Every visible point of the walk is ink where its value puts it.
    int visible = 0;
    bool curve = false;
    for (const ui::DrawOp &op : picture.ops()) {
        curve = curve || op.kind == ui::DrawOp::PSet;
        const QPointF end = op.kind == ui::DrawOp::PSet ? op.from : op.to;
        if (!curve || end.x() < -7 || end.x() > 7)
            continue;
        ++visible;
        QVERIFY(inkNear(first, picture.toPixels(end.x(), end.y()), 1));
    }
    QCOMPARE(visible, 15);
    shown.press("Command8");
    QVERIFY(picture.picture() != first);
}

void TestPresetPixels::pressReplacesThePreviousPicture() {
    ShownForm alone;
    alone.press("Command5");
    ShownForm after;
    after.press("Command2");
    const QImage sine = after.picture().picture();
    after.press("Command5");
    QVERIFY(after.picture().picture() != sine);
    QCOMPARE(after.picture().picture(), alone.picture().picture());
}

void TestPresetPixels::pictureSurvivesBeingRepainted() {
    ShownForm shown;
    shown.press("Command2");
    ui::Surface &picture = shown.picture();
    const QImage drawn = picture.picture();
    shown.form().hide();
    shown.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.form()));
    picture.repaint();
    const QImage onScreen = picture.grab().toImage().convertToFormat(drawn.format());
    QCOMPARE(onScreen, drawn);
    QVERIFY(inkNear(onScreen, picture.toPixels(M_PI / 6, 0.5), 2));
}

void TestPresetPixels::labelsArePrintedLarge() {
    ShownForm shown;
    shown.press("Command1");
    ui::Surface &picture = shown.picture();
    const QImage image = picture.picture();
    // "π" hangs below the x axis from (3, -0.01); the cosine is at the bottom there.
    const QPointF at = picture.toPixels(3, -0.01);
    const QRect area(at.toPoint() + QPoint(-1, 4), QSize(40, 34));
    const QRect glyph = inkBounds(image, area);
    QVERIFY(!glyph.isNull());
    // A 20-point glyph at 96 dpi is about 27 pixels high: π alone spans well
    // over ten, where the default 9-point face gives five or six.
    QVERIFY2(glyph.height() >= 10 && glyph.height() <= 30,
             qPrintable(QString::number(glyph.height())));
    QVERIFY(glyph.left() >= at.x() - 1);
}

void TestPresetPixels::linesAreFivePixelsWide() {
    ShownForm shown;
    shown.press("Command2");
    ui::Surface &picture = shown.picture();
    const QImage image = picture.picture();
    const int column = static_cast<int>(picture.toPixels(-5.5, 0).x());
    // The sine is far from the x axis here, at 0.7.
    const int axisRow = static_cast<int>(picture.toPixels(0, 0).y());
    int axis = 0;
    for (int y = axisRow - 6; y <= axisRow + 6; ++y)
        axis += gallery::testing::isInk(image.pixel(column, y));
    // Five pixels, or six where the line's centre falls between two rows.
    QVERIFY2(axis == 5 || axis == 6, qPrintable(QString::number(axis)));
}

QTEST_MAIN(TestPresetPixels)
#include "test_preset_pixels.moc"
