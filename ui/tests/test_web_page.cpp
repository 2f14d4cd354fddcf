// SPDX-License-Identifier: MIT
// Web pages handed to the desktop's URL handler, and addresses that are not.
#include "ui/web_page.h"

#include "data_rows.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

class TestWebPage : public QObject {
    Q_OBJECT
private slots:
    void openWebPageHandsTheAddressToTheDesktop_data();
    void openWebPageHandsTheAddressToTheDesktop();
};

void TestWebPage::openWebPageHandsTheAddressToTheDesktop_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    row("https", "https://example.org/tools/", true);
    row("http with blanks", "  http://example.org/  ", true);
    row("file", "file:///etc/passwd", false);
    row("command line", "\"explorer.exe\" http://x", false);
    row("no host", "https://", false);
    row("empty", "", false);
}

void TestWebPage::openWebPageHandsTheAddressToTheDesktop() {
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

QTEST_MAIN(TestWebPage)
#include "test_web_page.moc"
