// SPDX-License-Identifier: MIT
#include "ui/text_box.h"

#include <QLineEdit>
#include <limits>

namespace ui {

QLineEdit *textBox(QWidget *parent, const QString &text) {
    auto *box = new QLineEdit(parent);
    liftLengthLimit(box);
    box->setText(text);
    return box;
}

void liftLengthLimit(QLineEdit *edit) { edit->setMaxLength(std::numeric_limits<int>::max()); }

}  // namespace ui
