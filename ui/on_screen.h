// SPDX-License-Identifier: MIT
// A window placed at a fixed position lies wholly on the available area of
// its screen (the screen less its panels), whatever the screen's size and
// scale factor: it is moved in, never resized. Twip positions were chosen for
// one screen; on a smaller one, or at twice the scale, a window would reach
// past its edge with its buttons out of reach.
#pragma once

#include <QRect>

class QWidget;

namespace ui {

// Where a window's frame goes: moved left and up as far as it reaches past
// the area's right and bottom edges, then right and down onto its left and
// top edges, so the top-left corner stays reachable on a window larger than
// the area.
QRect fittedFrame(const QRect &frame, const QRect &area);

// Moves the window onto its screen's available area now, with the frame it
// has (none before it is first shown), and once more when it is first shown,
// with its real frame.
void keepOnScreen(QWidget *window);

}  // namespace ui
