// SPDX-License-Identifier: MIT
// The spinner and its buddy text box, driven by clicks on its arrows.
#include "ui/updown.h"

#include "data_rows.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <memory>

class TestUpDown : public QObject {
    Q_OBJECT
private slots:
    void clicksStepAndClamp_data();
    void clicksStepAndClamp();
    void writesTheBuddyAndRaisesItsChange();
    void noChangeAtALimit();
    void setValueClamps();
    void propertiesAsGiven();
};

void TestUpDown::clicksStepAndClamp_data() {
    QTest::addColumn<QString>("typed");  // the buddy's text before the click
    QTest::addColumn<QString>("arrow");  // "up" or "down"
    QTest::addColumn<QString>("expected");
    // value 50, increment 10, range 1..100000, as the magnification spinner
    row("up from the value", "50", "up", "60");
    row("down from the value", "50", "down", "40");
    row("up from a typed number", "73", "up", "83");
    row("typed with blanks", " 73 ", "down", "63");
    row("down clamps at the minimum", "5", "down", "1");
    row("up clamps at the maximum", "99995", "up", "100000");
    row("typed text keeps the value", "abc", "up", "60");
    row("empty keeps the value", "", "up", "60");
    // A fraction shown in the box goes to the next whole number that way.
    row("fraction up", "66.55", "up", "67");
    row("fraction down", "66.55", "down", "66");
    row("fraction of a zoom, up", "129.687", "up", "130");
    row("expression keeps the value", "100/3", "down", "40");
    // Out of the range, the step starts from the box too and lands in it.
    row("typed below the range", "-30", "up", "1");
    row("typed above the range", "200000", "down", "100000");
    row("typed overflowing", "99999999999", "up", "100000");
}

void TestUpDown::clicksStepAndClamp() {
    QFETCH(QString, typed);
    QFETCH(QString, arrow);
    QFETCH(QString, expected);
    QWidget window;
    auto *buddy = new QLineEdit("50", &window);
    auto *spinner = new ui::UpDown(buddy, 50, 10, 1, 100000, &window);
    spinner->setGeometry(100, 0, 17, 18);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    buddy->setText(typed);
    auto *button = spinner->findChild<QToolButton *>(arrow);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(buddy->text(), expected);
    QCOMPARE(spinner->value(), expected.toInt());
}

void TestUpDown::writesTheBuddyAndRaisesItsChange() {
    QWidget window;
    QLineEdit buddy("1", &window);
    ui::UpDown spinner(&buddy, 1, 1, 1, 10, &window);
    spinner.setGeometry(100, 0, 17, 18);
    QSignalSpy changes(&buddy, &QLineEdit::textChanged);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *up = spinner.findChild<QToolButton *>("up");
    auto *down = spinner.findChild<QToolButton *>("down");
    QVERIFY(up && down);
    QVERIFY(up->geometry().bottom() < down->geometry().top());  // stacked, up on top
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(changes.count(), 3);
    QCOMPARE(changes[0][0].toString(), QString("2"));
    QCOMPARE(changes[1][0].toString(), QString("3"));
    QCOMPARE(changes[2][0].toString(), QString("2"));
    QCOMPARE(buddy.text(), QString("2"));
}

void TestUpDown::noChangeAtALimit() {
    QLineEdit buddy("10");
    ui::UpDown spinner(&buddy, 10, 1, 1, 10);
    QSignalSpy changes(&buddy, &QLineEdit::textChanged);
    spinner.stepUp();
    QCOMPARE(buddy.text(), QString("10"));
    QCOMPARE(changes.count(), 0);  // the value did not change, so neither did the text
    spinner.stepDown();
    QCOMPARE(changes.count(), 1);
}

void TestUpDown::setValueClamps() {
    QLineEdit buddy;
    ui::UpDown spinner(&buddy, 1, 1, 0, 5);
    spinner.setValue(9);
    QCOMPARE(spinner.value(), 5);
    QCOMPARE(buddy.text(), QString("5"));
    spinner.setValue(-3);
    QCOMPARE(spinner.value(), 0);
    QCOMPARE(buddy.text(), QString("0"));
}

void TestUpDown::propertiesAsGiven() {
    QLineEdit buddy;
    ui::UpDown spinner(&buddy, 100, 10, 2, 100000);
    QCOMPARE(spinner.value(), 100);
    QCOMPARE(spinner.increment(), 10);
    QCOMPARE(spinner.minimum(), 2);
    QCOMPARE(spinner.maximum(), 100000);
    QCOMPARE(spinner.buddy(), &buddy);
    QCOMPARE(buddy.text(), QString());  // creating the spinner does not write the buddy
}

QTEST_MAIN(TestUpDown)
#include "test_updown.moc"
