// SPDX-License-Identifier: MIT
// Text as an input method delivers it: a Japanese input method in its
// full-width mode commits "２" or "－１．５" whole, with no key events.
#pragma once

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QString>
#include <QTest>

// Replaces the box's text with what an input method commits.
inline void commitText(QLineEdit *box, const QString &text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(box, &event);
}
