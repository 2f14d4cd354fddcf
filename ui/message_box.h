// SPDX-License-Identifier: MIT
// Modal message boxes behind one interface, so that tests can capture what a
// program would have shown instead of showing it.
#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace ui {

enum class MessageIcon { None, Error, Warning, Information };

struct Message {
    QString text;
    QString title;
    MessageIcon icon;
    bool selectable = false;  // the text can be selected and copied (an address)
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void show(QWidget *parent, const Message &message) = 0;
    // A box with OK and a second button captioned `choice`; true when the
    // second one was pressed.
    virtual bool ask(QWidget *parent, const Message &message, const QString &choice) = 0;
};

// Shows a modal box through the current sink (a QMessageBox unless a test
// set another), centred on the parent's window.
void messageBox(QWidget *parent, const QString &text, const QString &title,
                MessageIcon icon = MessageIcon::Error);
// The same with a text the user can select and copy.
void selectableMessageBox(QWidget *parent, const QString &text, const QString &title,
                          MessageIcon icon = MessageIcon::Information);

// The same box with a second button beside OK (a caption with "&" marks its
// accelerator); true when that button was pressed.
bool messageBoxWithChoice(QWidget *parent, const QString &text, const QString &title,
                          const QString &choice, MessageIcon icon = MessageIcon::Error);

// Installs a sink for the current scope; the previous one comes back on destruction.
class CapturedMessages : public MessageSink {
public:
    CapturedMessages();
    ~CapturedMessages() override;
    void show(QWidget *parent, const Message &message) override;
    // Records the message through show() and the choice offered, and answers
    // with takeChoice.
    bool ask(QWidget *parent, const Message &message, const QString &choice) override;
    std::vector<Message> messages;
    std::vector<QString> choices;  // one per message; empty for a box with OK alone
    bool takeChoice = false;

private:
    MessageSink *previous_;
};

}  // namespace ui
