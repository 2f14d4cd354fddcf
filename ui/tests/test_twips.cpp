// SPDX-License-Identifier: MIT
// Twips, the unit the programs place their windows and controls in, and
// pixels at the screen's logical resolution.
#include "ui/twips.h"

#include "data_rows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

class TestTwips : public QObject {
    Q_OBJECT
private slots:
    void twipsFollowTheLogicalDpi();
    void twipConversions_data();
    void twipConversions();
    void placeTwipsSetsTheGeometry();
    void clientSizeAndPositionInTwips();
};

void TestTwips::twipsFollowTheLogicalDpi() {
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    QCOMPARE(ui::twipsPerPixel(), 1440.0 / dpi);
    if (dpi == 96)
        QCOMPARE(ui::twipsPerPixel(), 15.0);
}

void TestTwips::twipConversions_data() {
    QTest::addColumn<double>("pixels");
    row("zero", 0.0);
    row("one", 1.0);
    row("fraction", 296.5);
    row("negative", -40.0);
}

void TestTwips::twipConversions() {
    QFETCH(double, pixels);
    const double twips = ui::pixelsToTwips(pixels);
    QCOMPARE(twips, pixels * ui::twipsPerPixel());
    QCOMPARE(ui::twipsToPixels(twips), pixels);
    QCOMPARE(ui::twipsToPixelsRounded(twips), qRound(pixels));
}

void TestTwips::placeTwipsSetsTheGeometry() {
    const double t = ui::twipsPerPixel();
    QWidget parent;
    QWidget child(&parent);
    ui::placeTwips(&child, 48 * t, 8 * t, 158 * t, 21 * t);
    QCOMPARE(child.geometry(), QRect(48, 8, 158, 21));
    ui::placeTwips(&child, 0, 0, -10 * t, 1e30);  // nothing negative, nothing wrapped
    QCOMPARE(child.width(), 0);
    QVERIFY(child.height() > 0);
}

void TestTwips::clientSizeAndPositionInTwips() {
    const double t = ui::twipsPerPixel();
    QWidget window;
    ui::sizeClientTwips(&window, 493 * t, 400 * t);
    ui::moveClientTwips(&window, 43 * t, 42 * t);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(493, 400));
    QCOMPARE(window.geometry().topLeft(), QPoint(43, 42));  // the client area, not the frame
}

QTEST_MAIN(TestTwips)
#include "test_twips.moc"
