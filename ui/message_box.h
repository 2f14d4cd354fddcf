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
};

// Shows a modal box through the current sink (a QMessageBox unless a test
// set another), centred on the parent's window.
void messageBox(QWidget *parent, const QString &text, const QString &title,
                MessageIcon icon = MessageIcon::Error);
// The same with a text the user can select and copy.
void selectableMessageBox(QWidget *parent, const QString &text, const QString &title,
                          MessageIcon icon = MessageIcon::Information);

// Installs a sink for the current scope; the previous one comes back on destruction.
class CapturedMessages : public MessageSink {
public:
    CapturedMessages();
    ~CapturedMessages() override;
    void show(QWidget *parent, const Message &message) override;
    std::vector<Message> messages;

private:
    MessageSink *previous_;
};

}  // namespace ui
