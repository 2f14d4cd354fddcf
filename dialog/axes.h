// SPDX-License-Identifier: MIT
// JikuDraw: lays the axes with their arrowheads across the middle of Form1's
// current client area, places the axis letters and the origin label, hides
// the value labels and refreshes Form1, which wipes every dot plotted before.
// A failure ends it and reaches the caller.
#pragma once

namespace dialog {

class Form1;

void JikuDraw(Form1 &form);

}  // namespace dialog
