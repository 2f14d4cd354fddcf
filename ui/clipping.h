// SPDX-License-Identifier: MIT
// Segments of any magnitude cut to a rectangle in double precision, so the
// painter only ever sees coordinates near the surface.
#pragma once

#include <QLineF>
#include <QRectF>
#include <optional>

namespace ui {

// The part of the segment inside `bounds`; nothing when it lies wholly
// outside or a coordinate is NaN. Infinite coordinates are taken as very far
// away in their direction.
std::optional<QLineF> clipSegment(double x1, double y1, double x2, double y2, const QRectF &bounds);

}  // namespace ui
