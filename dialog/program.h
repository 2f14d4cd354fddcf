// SPDX-License-Identifier: MIT
// The program's two top-level windows, which live and die together: closing
// either closes the other, and the program ends with the last of them.
#pragma once

#include "dialog/canvas_window.h"
#include "dialog/dialog_window.h"

namespace pelnor {

class Program {
public:
    Program();
    // Form1's load: loads Dialog, whose own load lays out the axes, then shows
    // both windows, the tool window active with the focus in its first box.
    void start();

    Form1 &form1() { return form1_; }
    Dialog &dialog() { return dialog_; }

private:
    Form1 form1_;
    Dialog dialog_;
};

}  // namespace pelnor
