// SPDX-License-Identifier: MIT
// The controls of Dialog as data: container, name, kind, caption or initial
// text, position in twips relative to the container, font and tab position.
#pragma once

#include <span>

class QWidget;

namespace pelnor {

struct ControlLayout {
    enum Kind { Frame, Label, TextBox, Button, Image };
    enum Face { WindowFont, Gothic, Exponent };

    const char *container;  // nullptr: the window itself
    const char *name;
    Kind kind;
    const char *caption;
    int left, top, width, height;
    Face face;
    int tab;  // -1 for controls that take no focus
};

std::span<const ControlLayout> dialogControls();

// Creates every control of the table on the window, in table order (so later
// controls lie above earlier ones), and chains the tab order.
void buildDialogControls(QWidget *window);

}  // namespace pelnor
