// SPDX-License-Identifier: MIT
// The value labels of the canvas: the text of an intercept, and the place a
// label takes so that it stays on the canvas and clear of the axis letters,
// the arrowheads, the origin's "0" and the labels shown before it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace dialog {

class CanvasLabel;
class Form1;

// At most six significant digits: 1.73205, -1.25992, 0.333333, 2.5.
QString valueCaption(double value);

// The top-left corner, in pixels, of a label of `size` marking `point`: its
// top-left corner at the point as the place rule has it, or else just above
// the axis (its bottom-left corner at the point), or left of the point below
// or above; each moved inward as far as it would cross the canvas's edge. The
// first of them that meets none of `taken` is the place. When all four meet
// something, the nearest place just past a rectangle in the way (along the
// label's row or column) within two label sizes of the point; nothing when
// there is none.
std::optional<QPoint> freePlace(QPoint point, QSize size, QRect canvas,
                                std::span<const QRect> taken);

// The rectangle a canvas label's text occupies, in pixels of the canvas.
QRect textRect(const CanvasLabel &label);

// What a value label must keep clear of on the canvas now: the axis letters,
// the origin's "0", the two arrowheads and the value labels already shown.
std::vector<QRect> takenRects(const Form1 &form, const CanvasLabel &except);

// Moves a label whose left and top mark its point to a free place (keeping
// its exact place when that is free); false, leaving it where it was, when
// there is none.
bool moveClear(Form1 &form, CanvasLabel &label);

}  // namespace dialog
