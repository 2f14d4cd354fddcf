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

// The available area of the window's screen; empty when there is no screen.
QRect availableArea(const QWidget *window);

// Reduces a window whose frame is larger than `limit` to that size, keeping
// its top-left corner; a window of fixed size keeps the reduced size fixed.
// Where a window is larger than its screen, moving alone leaves part of it
// out of reach.
void reduceToFit(QWidget *window, QSize limit);

// Moves the window onto its screen's available area now, with the frame it
// has (none before it is first shown), and once more when it is first shown,
// with its real frame.
void keepOnScreen(QWidget *window);

}  // namespace ui
