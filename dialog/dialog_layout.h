// SPDX-License-Identifier: MIT
// The controls of Dialog as data: container, name, kind, caption or initial
// text, position in twips relative to the container, font and tab position.
#pragma once

#include <span>

class QWidget;

namespace dialog {

struct ControlLayout {
    enum Kind { Frame, Label, TextBox, Button, Image };
    enum Face { WindowFont, Gothic, Exponent };

    const char *container;  // nullptr: the window itself
    const char *name;
    Kind kind;
    const char *caption;
    int left, top, width, height;
    Face face;
    int tab;  // place in the tab order (rows top to bottom, each left to right); -1: no focus
};

std::span<const ControlLayout> dialogControls();

// Creates every control of the table on the window, in table order (so later
// controls lie above earlier ones), chains the tab order, and has Return in
// each coefficient box press its row's button.
void buildDialogControls(QWidget *window);

}  // namespace dialog
