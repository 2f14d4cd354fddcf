// Message boxes through their sink, and failures that must not end a program.
#include "ui/application.h"
#include "ui/failure.h"
#include "ui/message_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace {

// A button whose click handler fails, as a program's handler may.
class FailingButton : public QPushButton {
public:
    int pressesHandled = 0;
    bool throwAnything = false;

protected:
    void mousePressEvent(QMouseEvent *event) override {
        ++pressesHandled;
        if (throwAnything) throw 42;
        throw ui::Failure("Overflow");
        QPushButton::mousePressEvent(event);
    }
};

}  // namespace

class TestMessagesAndFailures : public QObject {
    Q_OBJECT
private slots:
    void capturedMessagesKeepTextTitleAndIcon();
    void capturesNestAndRestore();
    void defaultBoxIsModalWithTextTitleAndIcon();
    void failureFromAnEventHandlerEndsOnlyThatEvent();
    void failureFromASlotEndsOnlyThatEvent();
    void resumeNextAbandonsOneStatement();
    void leaveOnFailureEndsTheBody();
};

void TestMessagesAndFailures::capturedMessagesKeepTextTitleAndIcon() {
    ui::CapturedMessages captured;
    ui::messageBox(nullptr, "倍率を入力してください", "倍率");
    ui::messageBox(nullptr, "note", "title", ui::MessageIcon::Information);
    QCOMPARE(captured.messages.size(), std::size_t(2));
    QCOMPARE(captured.messages[0].text, QString("倍率を入力してください"));
    QCOMPARE(captured.messages[0].title, QString("倍率"));
    QCOMPARE(captured.messages[0].icon, ui::MessageIcon::Error);  // the default
    QCOMPARE(captured.messages[1].icon, ui::MessageIcon::Information);
}

void TestMessagesAndFailures::capturesNestAndRestore() {
    ui::CapturedMessages outer;
    {
        ui::CapturedMessages inner;
        ui::messageBox(nullptr, "inner", "t");
        QCOMPARE(inner.messages.size(), std::size_t(1));
    }
    ui::messageBox(nullptr, "outer", "t");
    QCOMPARE(outer.messages.size(), std::size_t(1));
    QCOMPARE(outer.messages[0].text, QString("outer"));
}

void TestMessagesAndFailures::defaultBoxIsModalWithTextTitleAndIcon() {
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool modal = false;
    // The box blocks in its own loop; read it and close it from there.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) return;
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        modal = box->isModal();
        box->accept();
    });
    ui::messageBox(nullptr, "ゼロによる除算を行いました", "ｸﾞﾗﾌ");
    QCOMPARE(text, QString("ゼロによる除算を行いました"));
    QCOMPARE(title, QString("ｸﾞﾗﾌ"));
    QCOMPARE(icon, QMessageBox::Critical);
    QVERIFY(modal);
}

void TestMessagesAndFailures::failureFromAnEventHandlerEndsOnlyThatEvent() {
    FailingButton button;
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTest::mousePress(&button, Qt::LeftButton);
    button.throwAnything = true;
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(button.pressesHandled, 2);  // both ran, and the program is still here
    QVERIFY(button.isVisible());
}

void TestMessagesAndFailures::failureFromASlotEndsOnlyThatEvent() {
    QPushButton button("描画");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        ++clicks;
        throw std::runtime_error("a handler's failure");
    });
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
    // Posted events after a failure are still delivered.
    bool later = false;
    QTimer::singleShot(0, [&] { later = true; });
    QTRY_VERIFY(later);
}

void TestMessagesAndFailures::resumeNextAbandonsOneStatement() {
    ui::ResumeNext next;
    int reached = 0;
    double a = 1;
    QVERIFY(!next([&] { a = 2; throw ui::Failure("Type mismatch"); a = 3; }));
    QVERIFY(next([&] { ++reached; }));
    QCOMPARE(a, 2.0);
    QCOMPARE(reached, 1);
    QCOMPARE(next.failures(), 1);
}

void TestMessagesAndFailures::leaveOnFailureEndsTheBody() {
    int steps = 0;
    QVERIFY(!ui::leaveOnFailure([&] {
        ++steps;
        throw ui::Failure("Overflow");
        ++steps;
    }));
    QCOMPARE(steps, 1);
    QVERIFY(ui::leaveOnFailure([&] { ++steps; }));
    QCOMPARE(steps, 2);
}

// The programs' own application object, so that its notify is the one under test.
int main(int argc, char **argv) {
    ui::Application app(argc, argv);
    TestMessagesAndFailures test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_messages_and_failures.moc"
