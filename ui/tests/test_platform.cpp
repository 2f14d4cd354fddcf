// SPDX-License-Identifier: MIT
// Twips, the program's folder, web pages and the Japanese face.
#include "ui/fonts.h"
#include "ui/on_screen.h"
#include "ui/program_folder.h"
#include "ui/twips.h"
#include "ui/web_page.h"

#include "data_rows.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWidget>

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void twipsFollowTheLogicalDpi();
    void twipConversions_data();
    void twipConversions();
    void placeTwipsSetsTheGeometry();
    void clientSizeAndPositionInTwips();
    void fittedFrame_data();
    void fittedFrame();
    void aWindowPlacedPastTheScreenIsMovedOntoIt();
    void enterProgramFolder();
    void openWebPageHandsTheAddressToTheDesktop_data();
    void openWebPageHandsTheAddressToTheDesktop();
    void japaneseGothicFontDrawsJapanese();
};

void TestPlatform::twipsFollowTheLogicalDpi() {
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    QCOMPARE(ui::twipsPerPixel(), 1440.0 / dpi);
    if (dpi == 96)
        QCOMPARE(ui::twipsPerPixel(), 15.0);
}

void TestPlatform::twipConversions_data() {
    QTest::addColumn<double>("pixels");
    row("zero", 0.0);
    row("one", 1.0);
    row("fraction", 296.5);
    row("negative", -40.0);
}

void TestPlatform::twipConversions() {
    QFETCH(double, pixels);
    const double twips = ui::pixelsToTwips(pixels);
    QCOMPARE(twips, pixels * ui::twipsPerPixel());
    QCOMPARE(ui::twipsToPixels(twips), pixels);
    QCOMPARE(ui::twipsToPixelsRounded(twips), qRound(pixels));
}

void TestPlatform::placeTwipsSetsTheGeometry() {
    const double t = ui::twipsPerPixel();
    QWidget parent;
    QWidget child(&parent);
    ui::placeTwips(&child, 48 * t, 8 * t, 158 * t, 21 * t);
    QCOMPARE(child.geometry(), QRect(48, 8, 158, 21));
    ui::placeTwips(&child, 0, 0, -10 * t, 1e30);  // nothing negative, nothing wrapped
    QCOMPARE(child.width(), 0);
    QVERIFY(child.height() > 0);
}

void TestPlatform::clientSizeAndPositionInTwips() {
    const double t = ui::twipsPerPixel();
    QWidget window;
    ui::sizeClientTwips(&window, 493 * t, 400 * t);
    ui::moveClientTwips(&window, 43 * t, 42 * t);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(493, 400));
    QCOMPARE(window.geometry().topLeft(), QPoint(43, 42));  // the client area, not the frame
}

void TestPlatform::fittedFrame_data() {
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

void TestPlatform::fittedFrame() {
    QFETCH(QRect, frame);
    QFETCH(QPoint, fitted);
    const QRect result = ui::fittedFrame(frame, QRect(0, 30, 800, 570));
    QCOMPARE(result.topLeft(), fitted);
    QCOMPARE(result.size(), frame.size());
}

void TestPlatform::aWindowPlacedPastTheScreenIsMovedOntoIt() {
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

void TestPlatform::enterProgramFolder() {
    QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());
    ui::enterProgramFolder();
    QCOMPARE(QDir::current().canonicalPath(),
             QDir(QCoreApplication::applicationDirPath()).canonicalPath());
}

void TestPlatform::openWebPageHandsTheAddressToTheDesktop_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    row("https", "https://example.org/tools/", true);
    row("http with blanks", "  http://example.org/  ", true);
    row("file", "file:///etc/passwd", false);
    row("command line", "\"explorer.exe\" http://x", false);
    row("no host", "https://", false);
    row("empty", "", false);
}

void TestPlatform::openWebPageHandsTheAddressToTheDesktop() {
    QFETCH(QString, address);
    QFETCH(bool, opened);
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("http", &catcher, "open");
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    const bool result = ui::openWebPage(address);
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(result, opened);
    QCOMPARE(catcher.opened.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(catcher.opened[0], QUrl(address.trimmed()));
}

void TestPlatform::japaneseGothicFontDrawsJapanese() {
    const QFont font = ui::japaneseGothicFont(15.75);
    QCOMPARE(font.pointSizeF(), 15.75);
    QCOMPARE(font.weight(), QFont::Normal);
    const QStringList installed = QFontDatabase::families();
    if (installed.contains("ＭＳ Ｐゴシック"))
        QCOMPARE(font.family(), QString("ＭＳ Ｐゴシック"));
    else if (installed.contains("IPAPGothic"))
        QCOMPARE(font.family(), QString("IPAPGothic"));
    if (QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
        QSKIP("no Japanese face installed");
    // Whatever was chosen is a face that can write the captions.
    QVERIFY(
        QFontDatabase::writingSystems(QFontInfo(font).family()).contains(QFontDatabase::Japanese));
}

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
