// SPDX-License-Identifier: MIT
// The controls of Dialog as one table: name, container, kind, caption or
// initial text, position in twips relative to the container, tab position
// and face.
#pragma once

class QWidget;

namespace dialog {

// Creates every control of the table on the window, in table order (so later
// controls lie above earlier ones), chains the tab order, and has Return in
// each coefficient box press its row's button.
void buildDialogControls(QWidget *window);

}  // namespace dialog
