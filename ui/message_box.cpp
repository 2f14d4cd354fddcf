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

class ModalBoxes : public MessageSink {
public:
    void show(QWidget *parent, const Message &message) override {
        QMessageBox box(boxIcon(message.icon), message.title, message.text, QMessageBox::Ok,
                        parent);
        box.setObjectName("messageBox");
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }
    bool ask(QWidget *parent, const Message &message, const QString &choice) override {
        QMessageBox box(boxIcon(message.icon), message.title, message.text, QMessageBox::Ok,
                        parent);
        box.setObjectName("messageBox");
        box.setWindowModality(Qt::ApplicationModal);
        QPushButton *second = box.addButton(choice, QMessageBox::AcceptRole);
        second->setObjectName("choiceButton");
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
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
