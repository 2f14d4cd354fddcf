// SPDX-License-Identifier: MIT
// Return and Enter on a focused button click it, as Space does: the
// keyboard habit of the platform the programs come from. Qt gives a push
// button that behaviour only in a dialog, or when it is an auto-default
// button; the programs' windows are not dialogs.
#pragma once

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace ui {

// For every push button of the window that exists when it is called.
void clickButtonsOnReturn(QWidget *window);

// Return or Enter in the box clicks the button, as it does in a box whose
// value one button uses. Either may be null: then nothing is wired.
void clickOnReturn(QLineEdit *box, QAbstractButton *button);

}  // namespace ui
