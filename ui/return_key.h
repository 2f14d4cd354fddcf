// SPDX-License-Identifier: MIT
// Return and Enter on a focused button click it, as Space does: the
// keyboard habit of the platform the programs come from. Qt gives a push
// button that behaviour only in a dialog, or when it is an auto-default
// button; the programs' windows are not dialogs.
#pragma once

class QWidget;

namespace ui {

// For every push button of the window that exists when it is called.
void clickButtonsOnReturn(QWidget *window);

}  // namespace ui
