// SPDX-License-Identifier: MIT
// Message boxes through their sink, and failures that must not end a program.
#include "ui/application.h"
#include "ui/failure.h"
#include "ui/message_box.h"

#include "data_rows.h"

#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <new>
#include <stdexcept>

namespace {

// An object whose handler of its own events fails, as a program's handler may.
class FailingHandler : public QObject {
public:
    static inline const QEvent::Type failing = static_cast<QEvent::Type>(QEvent::User + 1);
    int handled = 0;
    bool throwAnything = false;

    bool event(QEvent *e) override {
        if (e->type() != failing)
            return QObject::event(e);
        ++handled;
        if (throwAnything)
            throw 42;
        throw ui::Failure("Overflow");
    }
};

}  // namespace

class TestMessagesAndFailures : public QObject {
    Q_OBJECT
private slots:
    void capturedMessagesKeepTextTitleAndIcon();
    void capturesNestAndRestore();
    void defaultBoxIsModalWithTextTitleAndIcon();
    void defaultBoxIsCentredOnItsWindow_data();
    void defaultBoxIsCentredOnItsWindow();
    void selectableTextCanBeSelected();
    void aSecondButtonAnswersWhetherItWasPressed_data();
    void aSecondButtonAnswersWhetherItWasPressed();
    void capturedChoicesAnswerAsTold();
    void failureFromAnEventHandlerEndsOnlyThatEvent();
    void failureFromASlotEndsOnlyThatEvent();
    void resumeNextAbandonsOneStatement();
    void leaveOnFailureEndsTheBody();
    void onlyTheLayersOwnFailuresPassSilently_data();
    void onlyTheLayersOwnFailuresPassSilently();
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
        if (!box)
            return;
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

void TestMessagesAndFailures::defaultBoxIsCentredOnItsWindow_data() {
    QTest::addColumn<QRect>("window");
    row("top left", QRect(10, 20, 400, 300));
    row("off the middle", QRect(900, 500, 500, 400));
}

void TestMessagesAndFailures::defaultBoxIsCentredOnItsWindow() {
    QFETCH(QRect, window);
    QWidget parent;
    parent.setGeometry(window);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    auto *child = new QWidget(&parent);  // a box asked for by a control of the window
    QPoint offset(1000, 1000);
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        offset = box->frameGeometry().center() - parent.frameGeometry().center();
        box->accept();
    });
    ui::messageBox(child, "数値が多すぎます", "ｸﾞﾗﾌ");
    // To within what the box's last layout pass adds to its size.
    QVERIFY2(std::abs(offset.x()) <= 3 && std::abs(offset.y()) <= 3,
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
}

void TestMessagesAndFailures::selectableTextCanBeSelected() {
    Qt::TextInteractionFlags selectable;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        selectable = box->textInteractionFlags();
        box->accept();
    });
    ui::selectableMessageBox(nullptr, "https://example.org/", "最新版を確認");
    // Whatever the style does for other boxes.
    QVERIFY(selectable & Qt::TextSelectableByMouse);
    QVERIFY(selectable & Qt::TextSelectableByKeyboard);
}

void TestMessagesAndFailures::aSecondButtonAnswersWhetherItWasPressed_data() {
    QTest::addColumn<int>("press");  // 0 OK, 1 the second button, 3 Return
    QTest::addColumn<bool>("chosen");
    row("OK", 0, false);
    row("the second button", 1, true);
    row("Return takes OK", 3, false);
}

void TestMessagesAndFailures::aSecondButtonAnswersWhetherItWasPressed() {
    QFETCH(int, press);
    QFETCH(bool, chosen);
    QStringList captions;
    QString text;
    QKeySequence accelerator;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        text = box->text();
        for (QAbstractButton *button : box->buttons())
            captions << button->text();
        auto *second = box->findChild<QPushButton *>("choiceButton");
        // "&S" in the caption is the accelerator Alt+S of the box's window.
        if (second)
            accelerator = second->shortcut();
        if (press == 0)
            box->button(QMessageBox::Ok)->click();
        else if (press == 1 && second)
            second->click();
        else
            QTest::keyClick(box, Qt::Key_Return);
        // Whatever went wrong, the box does not stay open.
        if (box->isVisible()) {
            captions << "still open";
            box->reject();
        }
    });
    const bool answer = ui::messageBoxWithChoice(nullptr, "関数1 -> 不正な関数呼び出し", "ｸﾞﾗﾌ",
                                                 "定義されない点を飛ばして描く(&S)");
    QCOMPARE(text, QString("関数1 -> 不正な関数呼び出し"));
    QCOMPARE(captions.size(), 2);
    QVERIFY(captions.contains(QString("定義されない点を飛ばして描く(&S)")));
    QCOMPARE(accelerator, QKeySequence(Qt::ALT | Qt::Key_S));
    QCOMPARE(answer, chosen);
}

void TestMessagesAndFailures::capturedChoicesAnswerAsTold() {
    ui::CapturedMessages captured;
    ui::messageBox(nullptr, "plain", "title");
    QVERIFY(!ui::messageBoxWithChoice(nullptr, "asked", "title", "&Again"));
    captured.takeChoice = true;
    QVERIFY(ui::messageBoxWithChoice(nullptr, "asked again", "title", "&Again"));
    QCOMPARE(captured.messages.size(), std::size_t(3));
    QCOMPARE(captured.choices, (std::vector<QString>{QString(), "&Again", "&Again"}));
    QCOMPARE(captured.messages[2].text, QString("asked again"));
}

void TestMessagesAndFailures::failureFromAnEventHandlerEndsOnlyThatEvent() {
    FailingHandler handler;
    QEvent sent(FailingHandler::failing);
    QCOMPARE(QCoreApplication::sendEvent(&handler, &sent), false);
    handler.throwAnything = true;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed unexpectedly"));
    QCOMPARE(QCoreApplication::sendEvent(&handler, &sent), false);
    // Posted ones fail inside the event loop, which goes on with the next.
    QCoreApplication::postEvent(&handler, new QEvent(FailingHandler::failing));
    handler.throwAnything = false;
    QCoreApplication::postEvent(&handler, new QEvent(FailingHandler::failing));
    QTRY_COMPARE(handler.handled, 4);
}

void TestMessagesAndFailures::failureFromASlotEndsOnlyThatEvent() {
    int fired = 0;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++fired;
        throw ui::Failure("a handler's failure");
    });
    timer.start();
    QTRY_VERIFY(fired >= 3);  // the timer keeps firing: each failure ended one timeout only
    timer.stop();
    bool later = false;
    QTimer::singleShot(0, [&] { later = true; });
    QTRY_VERIFY(later);
}

void TestMessagesAndFailures::resumeNextAbandonsOneStatement() {
    ui::ResumeNext next;
    int reached = 0;
    double a = 1;
    QVERIFY(!next([&] {
        a = 2;
        throw ui::Failure("Type mismatch");
        a = 3;
    }));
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

// ui::Failure is bad input, trapped without a word; anything else is a fault
// of the program, trapped the same way (the program goes on) but reported.
void TestMessagesAndFailures::onlyTheLayersOwnFailuresPassSilently_data() {
    QTest::addColumn<std::function<void()>>("failing");
    QTest::addColumn<QString>("report");  // empty: none
    row("the layer's own", std::function<void()>([] { throw ui::Failure("Overflow"); }), QString());
    row("memory", std::function<void()>([] { throw std::bad_alloc(); }),
        "failed unexpectedly: std::bad_alloc");
    row("a logic error", std::function<void()>([] { throw std::out_of_range("index 12"); }),
        "failed unexpectedly: index 12");
    row("not a standard exception", std::function<void()>([] { throw 7; }),
        "not a standard exception");
}

void TestMessagesAndFailures::onlyTheLayersOwnFailuresPassSilently() {
    QFETCH(std::function<void()>, failing);
    QFETCH(QString, report);
    const auto expect = [&] {
        if (report.isEmpty())
            QTest::failOnWarning(QRegularExpression("."));
        else
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QRegularExpression::escape(report)));
    };

    // Resume at the next statement.
    expect();
    ui::ResumeNext next;
    int after = 0;
    QVERIFY(!next(failing));
    QVERIFY(next([&] { ++after; }));
    QCOMPARE(after, 1);
    QCOMPARE(next.failures(), 1);

    // Leave the handler.
    expect();
    QVERIFY(!ui::leaveOnFailure(failing));

    // Past every handler, in the event loop.
    expect();
    bool later = false;
    QTimer::singleShot(0, failing);
    QTimer::singleShot(0, [&] { later = true; });
    QTRY_VERIFY(later);
}

// The programs' own application object, so that its notify is the one under test.
int main(int argc, char **argv) {
    ui::Application app(argc, argv);
    TestMessagesAndFailures test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_messages_and_failures.moc"
