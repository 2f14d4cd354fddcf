// SPDX-License-Identifier: MIT
// A window placed at a fixed position is moved onto the available area of
// its screen, at the size it has.
#include "ui/on_screen.h"
#include "ui/twips.h"

#include "data_rows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

class TestOnScreen : public QObject {
    Q_OBJECT
private slots:
    void fittedFrame_data();
    void fittedFrame();
    void aWindowPlacedPastTheScreenIsMovedOntoIt();
};

void TestOnScreen::fittedFrame_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("fitted");  // top-left; the size never changes
    const QRect area(0, 30, 800, 570);   // a panel across the top
    row("inside", QRect(40, 40, 300, 200), QPoint(40, 40));
    row("past the right", QRect(640, 40, 339, 508), QPoint(461, 40));
    row("past the bottom", QRect(40, 500, 300, 200), QPoint(40, 400));
    row("under the panel", QRect(40, 0, 300, 200), QPoint(40, 30));
    row("left of the screen", QRect(-50, 40, 300, 200), QPoint(0, 40));
    row("wider than the area", QRect(100, 40, 900, 200), QPoint(0, 40));
    row("taller than the area", QRect(100, 40, 300, 700), QPoint(100, 30));
}

void TestOnScreen::fittedFrame() {
    QFETCH(QRect, frame);
    QFETCH(QPoint, fitted);
    const QRect result = ui::fittedFrame(frame, QRect(0, 30, 800, 570));
    QCOMPARE(result.topLeft(), fitted);
    QCOMPARE(result.size(), frame.size());
}

void TestOnScreen::aWindowPlacedPastTheScreenIsMovedOntoIt() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const double t = ui::twipsPerPixel();
    QWidget window;
    ui::sizeClientTwips(&window, 200 * t, 100 * t);
    ui::moveClientTwips(&window, (area.right() - 50) * t, (area.bottom() - 20) * t);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(200, 100));
    QVERIFY(area.contains(window.frameGeometry()));
    QCOMPARE(window.frameGeometry().bottomRight(), area.bottomRight());
}

QTEST_MAIN(TestOnScreen)
#include "test_on_screen.moc"
