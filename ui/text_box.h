// SPDX-License-Identifier: MIT
// Text boxes as the programs create them: no limit on the length of their
// text. The toolkit's default would silently cut a pasted text, and the
// expression engine reads a text of any length.
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace ui {

QLineEdit *textBox(QWidget *parent, const QString &text = {});

// The same for a line edit made by another control (an editable combo box's).
void liftLengthLimit(QLineEdit *edit);

}  // namespace ui
