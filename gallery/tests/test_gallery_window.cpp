// SPDX-License-Identifier: MIT
// The gallery window as the user meets it: caption, size, icon, the column of
// buttons with their captions, places and focus order, and the picture box.
#include "gallery_fixture.h"

#include "data_rows.h"

#include "ui/twips.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QStatusBar>

using gallery::testing::ShownForm;

namespace {

QRect twipsRect(int left, int top, int width, int height) {
    return QRect(ui::twipsToPixelsRounded(left), ui::twipsToPixelsRounded(top),
                 ui::twipsToPixelsRounded(width), ui::twipsToPixelsRounded(height));
}

}  // namespace

class TestForm1 : public QObject {
    Q_OBJECT
private slots:
    void window();
    void buttons_data();
    void buttons();
    void buttonsStandInOneColumnInScreenOrder();
    void pictureBoxHasASunkenBorderAroundItsDrawingArea();
    void focusStartsOnCommand1AndTabFollowsTheTabPositions();
    void statusLineInvitesTheFirstPress();
    void pictureIsEmptyAtStart();
};

void TestForm1::window() {
    ShownForm shown;
    QCOMPARE(shown.form().objectName(), QStringLiteral("Form1"));
    QCOMPARE(shown.form().windowTitle(), QStringLiteral("いろいろなグラフ"));
    // The design client size, with the status line below it, and fixed: a
    // maximised window would show the picture at its size in empty space.
    auto *status = shown.form().findChild<QStatusBar *>(QStringLiteral("StatusBar"));
    QVERIFY(status);
    QCOMPARE(shown.form().size(), QSize(ui::twipsToPixelsRounded(10740),
                                        ui::twipsToPixelsRounded(7290) + status->height()));
    QCOMPARE(shown.form().minimumSize(), shown.form().size());
    QCOMPARE(shown.form().maximumSize(), shown.form().size());
    QCOMPARE(status->geometry(),
             QRect(0, ui::twipsToPixelsRounded(7290), shown.form().width(), status->height()));
    QVERIFY(status->height() > 0);
    const QIcon icon = shown.form().windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    // The icon is the program's own picture, not a blank one.
    const QImage image = icon.pixmap(32, 32).toImage();
    QVERIFY(gallery::testing::inkBounds(image, image.rect()).width() > 16);
}

void TestForm1::buttons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("top");
    row("Command5", "Command5", "x", 120);
    row("Command4", "Command4", "x^2", 720);
    row("Command3", "Command3", "x^3", 1320);
    row("Command2", "Command2", "sin", 1920);
    row("Command1", "Command1", "cos", 2520);
    row("Command6", "Command6", "tan", 3120);
    row("Command7", "Command7", "log", 3720);
    row("Command8", "Command8", "Rnd", 4320);
    row("Command9", "Command9", "アークtan", 4920);
    row("Command10", "Command10", "e^x", 5520);
    row("Command11", "Command11", "sgn", 6120);
    row("Command12", "Command12", "√", 6720);
}

void TestForm1::buttons() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, top);
    ShownForm shown;
    auto *button = shown.form().findChild<QPushButton *>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->geometry(), twipsRect(120, top, 1215, 495));
    QVERIFY(button->isVisible());
}

void TestForm1::buttonsStandInOneColumnInScreenOrder() {
    ShownForm shown;
    const QList<QPushButton *> all = shown.form().findChildren<QPushButton *>();
    QCOMPARE(all.size(), 12);
    int previousBottom = -1;
    for (const char *name : gallery::testing::buttonsTopDown) {
        const QRect at = shown.button(name).geometry();
        QVERIFY2(at.top() > previousBottom, name);
        previousBottom = at.bottom();
    }
}

void TestForm1::pictureBoxHasASunkenBorderAroundItsDrawingArea() {
    ShownForm shown;
    ui::Surface &picture = shown.picture();
    auto *border = qobject_cast<QFrame *>(picture.parentWidget());
    QVERIFY(border);
    QCOMPARE(border->geometry(), twipsRect(1440, 120, 9255, 7095));
    QCOMPARE(border->frameShadow(), QFrame::Sunken);
    QVERIFY(border->frameWidth() >= 2);
    QCOMPARE(picture.geometry(), border->contentsRect());
    QCOMPARE(picture.drawWidth(), 5);
    // The border itself is drawn: its top-left edge is darker than the drawing area.
    const QImage window = shown.form().grab().toImage();
    const QPoint corner = border->geometry().topLeft() + QPoint(0, border->height() / 2);
    QVERIFY(qGray(window.pixel(corner)) <
            qGray(window.pixel(picture.mapTo(&shown.form(), QPoint(5, 5)))));
}

void TestForm1::focusStartsOnCommand1AndTabFollowsTheTabPositions() {
    ShownForm shown;
    QApplication::setActiveWindow(&shown.form());
    QVERIFY(QTest::qWaitForWindowActive(&shown.form()));
    QCOMPARE(QApplication::focusWidget(), &shown.button("Command1"));

    const char *chain[] = {"Picture1",  "Command2",  "Command3", "Command4", "Command5",
                           "Command6",  "Command7",  "Command8", "Command9", "Command10",
                           "Command11", "Command12", "Command1"};
    for (const char *name : chain) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
}

// Until the first press the status line tells a newcomer what to do.
void TestForm1::statusLineInvitesTheFirstPress() {
    ShownForm shown;
    auto *status = shown.form().findChild<QStatusBar *>(QStringLiteral("StatusBar"));
    QVERIFY(status);
    QCOMPARE(status->currentMessage(), QStringLiteral("ボタンを押すとグラフが表示されます"));
    QVERIFY(gallery::testing::inkIn(status->grab().toImage(), status->grab().rect()));
    shown.press("Command2");
    QCOMPARE(status->currentMessage(), QString());
    shown.press("Command5");
    QCOMPARE(status->currentMessage(), QString());
}

void TestForm1::pictureIsEmptyAtStart() {
    ShownForm shown;
    const QImage image = shown.picture().picture();
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), shown.picture().size());
    QCOMPARE(gallery::testing::inkBounds(image, image.rect()), QRect());
    const QImage onScreen = shown.picture().grab().toImage();
    QCOMPARE(gallery::testing::inkBounds(onScreen, onScreen.rect()), QRect());
}

QTEST_MAIN(TestForm1)
#include "test_gallery_window.moc"
