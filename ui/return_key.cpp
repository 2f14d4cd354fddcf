// SPDX-License-Identifier: MIT
#include "ui/return_key.h"

#include <QLineEdit>
#include <QPushButton>

namespace ui {

void clickButtonsOnReturn(QWidget *window) {
    // An auto-default button clicks itself on Return and Enter while it has
    // the focus; outside a dialog that is all the property does, apart from
    // the focused button being drawn as the default one.
    for (QPushButton *button : window->findChildren<QPushButton *>())
        button->setAutoDefault(true);
}

void clickOnReturn(QLineEdit *box, QAbstractButton *button) {
    if (!box || !button)
        return;
    // returnPressed comes for the keypad's Enter too.
    QObject::connect(box, &QLineEdit::returnPressed, button, &QAbstractButton::click);
}

}  // namespace ui
