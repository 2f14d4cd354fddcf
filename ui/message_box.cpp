// SPDX-License-Identifier: MIT
#include "ui/message_box.h"

#include <QMessageBox>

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
};

ModalBoxes modalBoxes;
MessageSink *currentSink = &modalBoxes;

}  // namespace

void messageBox(QWidget *parent, const QString &text, const QString &title, MessageIcon icon) {
    currentSink->show(parent, Message{text, title, icon});
}

void selectableMessageBox(QWidget *parent, const QString &text, const QString &title,
                          MessageIcon icon) {
    currentSink->show(parent, Message{text, title, icon, true});
}

CapturedMessages::CapturedMessages() : previous_(currentSink) { currentSink = this; }

CapturedMessages::~CapturedMessages() { currentSink = previous_; }

void CapturedMessages::show(QWidget *, const Message &message) { messages.push_back(message); }

}  // namespace ui
