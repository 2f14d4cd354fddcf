// SPDX-License-Identifier: MIT
#include "ui/clipping.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Far enough to be off every surface, near enough that the clip below keeps
// sub-pixel precision (1e12 * 2^-52 is well under a thousandth of a pixel).
constexpr double farAway = 1e12;

double pinned(double v) { return std::clamp(v, -farAway, farAway); }

}  // namespace

// Liang-Barsky: the segment is p + t (q - p), t in [0, 1]; each edge narrows t.
std::optional<QLineF> clipSegment(double x1, double y1, double x2, double y2,
                                  const QRectF &bounds) {
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2))
        return std::nullopt;
    x1 = pinned(x1);
    y1 = pinned(y1);
    x2 = pinned(x2);
    y2 = pinned(y2);
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double enter = 0.0;
    double leave = 1.0;
    int enterEdge = -1;
    int leaveEdge = -1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - bounds.left(), bounds.right() - x1, y1 - bounds.top(),
                         bounds.bottom() - y1};
    for (int edge = 0; edge < 4; ++edge) {
        if (p[edge] == 0.0) {
            if (q[edge] < 0.0)
                return std::nullopt;  // parallel to this edge and outside it
            continue;
        }
        const double t = q[edge] / p[edge];
        if (p[edge] < 0.0) {
            if (t > enter) {
                enter = t;
                enterEdge = edge;
            }
        } else if (t < leave) {
            leave = t;
            leaveEdge = edge;
        }
        if (enter > leave)
            return std::nullopt;
    }
    // A cut end lies on its edge exactly, whatever the rounding of t.
    const auto onEdge = [&](int edge, double &x, double &y) {
        switch (edge) {
        case 0:
            x = bounds.left();
            break;
        case 1:
            x = bounds.right();
            break;
        case 2:
            y = bounds.top();
            break;
        case 3:
            y = bounds.bottom();
            break;
        default:
            break;
        }
    };
    double ax = enterEdge >= 0 ? x1 + enter * dx : x1;
    double ay = enterEdge >= 0 ? y1 + enter * dy : y1;
    double bx = leaveEdge >= 0 ? x1 + leave * dx : x2;
    double by = leaveEdge >= 0 ? y1 + leave * dy : y2;
    onEdge(enterEdge, ax, ay);
    onEdge(leaveEdge, bx, by);
    return QLineF(ax, ay, bx, by);
}

}  // namespace ui
