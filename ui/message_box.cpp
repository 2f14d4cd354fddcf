// SPDX-License-Identifier: MIT
#include "ui/message_box.h"

#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Shows the box over the window it speaks for and waits for its answer.
void runBox(QMessageBox &box, QWidget *parent, const Message &message) {
    box.setObjectName("messageBox");
    box.setWindowModality(Qt::ApplicationModal);
    if (message.selectable)
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Over the window it speaks for: left to itself, a window manager
    // may put a box in the middle of the screen.
    if (parent && parent->window()->isVisible()) {
        box.adjustSize();
        const QRect window = parent->window()->frameGeometry();
        QRect frame = box.frameGeometry();
        frame.moveCenter(window.center());
        box.move(frame.topLeft());
    }
    box.exec();
}

class ModalBoxes : public MessageSink {
public:
    void show(QWidget *parent, const Message &message) override {
        QMessageBox box(boxIcon(message.icon), message.title, message.text, QMessageBox::Ok,
                        parent);
        runBox(box, parent, message);
    }
    bool ask(QWidget *parent, const Message &message, const QString &choice) override {
        QMessageBox box(boxIcon(message.icon), message.title, message.text, QMessageBox::Ok,
                        parent);
        QPushButton *second = box.addButton(choice, QMessageBox::AcceptRole);
        second->setObjectName("choiceButton");
        box.setDefaultButton(QMessageBox::Ok);
        runBox(box, parent, message);
        return box.clickedButton() == second;
    }
};

ModalBoxes modalBoxes;
MessageSink *currentSink = &modalBoxes;

}  // namespace

void messageBox(QWidget *parent, const QString &text, const QString &title, MessageIcon icon) {
    currentSink->show(parent, Message{text, title, icon});
}

bool messageBoxWithChoice(QWidget *parent, const QString &text, const QString &title,
                          const QString &choice, MessageIcon icon) {
    return currentSink->ask(parent, Message{text, title, icon}, choice);
}

void selectableMessageBox(QWidget *parent, const QString &text, const QString &title,
                          MessageIcon icon) {
    currentSink->show(parent, Message{text, title, icon, true});
}

CapturedMessages::CapturedMessages() : previous_(currentSink) { currentSink = this; }

CapturedMessages::~CapturedMessages() { currentSink = previous_; }

void CapturedMessages::show(QWidget *, const Message &message) {
    messages.push_back(message);
    choices.resize(messages.size());
}

bool CapturedMessages::ask(QWidget *parent, const Message &message, const QString &choice) {
    show(parent, message);
    choices.resize(messages.size());
    choices.back() = choice;
    return takeChoice;
}

}  // namespace ui
