// SPDX-License-Identifier: MIT
// The program's two top-level windows, which live and die together: closing
// either closes the other, and the program ends with the last of them.
#pragma once

#include "dialog/canvas_window.h"
#include "dialog/dialog_window.h"

namespace dialog {

class Program {
public:
    Program();
    // Form1's load: loads Dialog, whose own load lays out the axes, then shows
    // both windows, the tool window active with the focus in its first box.
    void start();

    Form1 &form1() { return form1_; }
    Dialog &dialog() { return dialog_; }

    // Both windows on the screen's available area, each reduced where it is
    // larger than that, and side by side where the area is wide enough.
    void arrangeWindows();
    // Moves the tool window off the canvas's axes and arrowheads, where it
    // covers them and a place on the screen is free of them.
    void keepDialogOffAxes();

private:
    Form1 form1_;
    Dialog dialog_;
};

}  // namespace dialog
