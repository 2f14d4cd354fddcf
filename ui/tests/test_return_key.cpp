// SPDX-License-Identifier: MIT
// Return and Enter on a small window of the programs' kind (not a dialog):
// on a focused push button they click it, as Space does; in a box wired to a
// button they click that button and leave the focus in the box; anywhere
// else they click nothing.
#include "ui/return_key.h"

#include "data_rows.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// Two buttons (one inside a frame), a box wired to the second and a box
// wired to nothing, laid out before the call; one button added after it.
struct SmallWindow {
    QWidget window;
    QPushButton *first = new QPushButton(QStringLiteral("Draw"), &window);
    QGroupBox *frame = new QGroupBox(QStringLiteral("Frame"), &window);
    QPushButton *second = new QPushButton(QStringLiteral("Apply"), frame);
    QLineEdit *wired = new QLineEdit(frame);
    QLineEdit *plain = new QLineEdit(&window);
    QPushButton *late = nullptr;

    SmallWindow() {
        first->setGeometry(10, 10, 80, 24);
        frame->setGeometry(10, 40, 200, 80);
        second->setGeometry(110, 30, 80, 24);
        wired->setGeometry(10, 30, 90, 24);
        plain->setGeometry(100, 10, 90, 24);
        ui::clickButtonsOnReturn(&window);
        ui::clickOnReturn(wired, second);
        late = new QPushButton(QStringLiteral("Later"), &window);
        late->setGeometry(10, 130, 80, 24);
    }
    QWidget *named(const QString &name) {
        if (name == "first")
            return first;
        if (name == "second")
            return second;
        if (name == "late")
            return late;
        if (name == "wired")
            return wired;
        return plain;
    }
};

}  // namespace

class TestReturnKey : public QObject {
    Q_OBJECT
private slots:
    void keyOnTheFocusedControl_data();
    void keyOnTheFocusedControl();
    void returnInAWiredBoxClicksOncePerPress();
    void nothingIsWiredToANullBoxOrButton();
};

void TestReturnKey::keyOnTheFocusedControl_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("firstClicks");
    QTest::addColumn<int>("secondClicks");
    QTest::addColumn<int>("lateClicks");
    row("Return on a button", "first", int(Qt::Key_Return), 1, 0, 0);
    row("Enter on a button", "first", int(Qt::Key_Enter), 1, 0, 0);
    row("Space on a button, as ever", "first", int(Qt::Key_Space), 1, 0, 0);
    row("Escape on a button", "first", int(Qt::Key_Escape), 0, 0, 0);
    row("Return on a button inside a frame", "second", int(Qt::Key_Return), 0, 1, 0);
    row("Enter on a button inside a frame", "second", int(Qt::Key_Enter), 0, 1, 0);
    // Only the buttons there were when the window was wired.
    row("Return on a button made later", "late", int(Qt::Key_Return), 0, 0, 0);
    row("Space on a button made later", "late", int(Qt::Key_Space), 0, 0, 1);
    row("Return in the wired box", "wired", int(Qt::Key_Return), 0, 1, 0);
    row("Enter in the wired box", "wired", int(Qt::Key_Enter), 0, 1, 0);
    row("a letter in the wired box", "wired", int(Qt::Key_A), 0, 0, 0);
    row("Return in a box wired to nothing", "plain", int(Qt::Key_Return), 0, 0, 0);
    row("Enter in a box wired to nothing", "plain", int(Qt::Key_Enter), 0, 0, 0);
}

void TestReturnKey::keyOnTheFocusedControl() {
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, firstClicks);
    QFETCH(int, secondClicks);
    QFETCH(int, lateClicks);
    SmallWindow small;
    QSignalSpy first(small.first, &QPushButton::clicked);
    QSignalSpy second(small.second, &QPushButton::clicked);
    QSignalSpy late(small.late, &QPushButton::clicked);
    small.window.show();
    QApplication::setActiveWindow(&small.window);
    QVERIFY(QTest::qWaitForWindowActive(&small.window));
    QWidget *target = small.named(focused);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);

    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(first.count(), firstClicks);
    QCOMPARE(second.count(), secondClicks);
    QCOMPARE(late.count(), lateClicks);
    // A key in a box never takes the focus to the button it clicked.
    QCOMPARE(QApplication::focusWidget(), target);
}

void TestReturnKey::returnInAWiredBoxClicksOncePerPress() {
    SmallWindow small;
    QSignalSpy second(small.second, &QPushButton::clicked);
    small.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&small.window));
    for (int press = 1; press <= 3; ++press) {
        QTest::keyClick(small.wired, Qt::Key_Return);
        QCOMPARE(second.count(), press);
    }
    // A disabled button is not clicked through its box.
    small.second->setEnabled(false);
    QTest::keyClick(small.wired, Qt::Key_Return);
    QCOMPARE(second.count(), 3);
}

void TestReturnKey::nothingIsWiredToANullBoxOrButton() {
    QWidget window;
    auto *box = new QLineEdit(&window);
    auto *button = new QPushButton(QStringLiteral("Draw"), &window);
    QSignalSpy clicks(button, &QPushButton::clicked);
    ui::clickOnReturn(box, nullptr);
    ui::clickOnReturn(nullptr, button);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(clicks.count(), 0);
    // Without clickButtonsOnReturn, Return on a button outside a dialog does nothing.
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(clicks.count(), 0);
}

QTEST_MAIN(TestReturnKey)
#include "test_return_key.moc"
