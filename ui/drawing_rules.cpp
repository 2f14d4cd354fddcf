// SPDX-License-Identifier: MIT
#include "ui/drawing_rules.h"

#include "ui/clipping.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>

namespace ui {

namespace {

// A shape centred this far outside the picture, plus the pen's width, cannot
// reach it.
constexpr double clipMargin = 64.0;

// Positions beyond this are off every picture; text there is skipped before
// it reaches the canvas.
constexpr double farAway = 1e7;

}  // namespace

bool isDotted(const PenState &pen) { return pen.style == PenStyle::Dot && pen.width == 1; }

QPen strokePen(const QColor &color, const PenState &state) {
    QPen pen(color);
    pen.setWidth(state.width);
    if (isDotted(state)) {
        pen.setDashPattern({1.0, 1.0});
        pen.setCapStyle(Qt::FlatCap);
    } else if (state.width == 1) {
        pen.setCapStyle(Qt::SquareCap);  // a segment covers both of its end pixels
    } else if (state.roundJoins) {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    } else {
        // Round ends come from dots drawn at the ends (see segment()): the
        // painter's own round caps cost six times as much, and a plot redraws
        // thousands of short segments on every step of a drag.
        pen.setCapStyle(Qt::FlatCap);
    }
    return pen;
}

QRectF paintBounds(QSizeF area, int penWidth) {
    const double margin = clipMargin + penWidth;
    return QRectF(-margin, -margin, std::max(0.0, area.width()) + 2 * margin,
                  std::max(0.0, area.height()) + 2 * margin);
}

QLineF strokeLine(QLineF line, const PenState &pen, Device device) {
    switch (device) {
    case Device::PixelGrid:
        break;
    case Device::Fine:
        line.translate(0.5, 0.5);
        if (isDotted(pen) && line.length() > 0) {
            const QPointF half = (line.p2() - line.p1()) / line.length() * 0.5;
            line.setP1(line.p1() - half);
        }
        break;
    case Device::Vectors:
        if (isDotted(pen)) {
            // The grid's dots are the pixels beyond each even distance from
            // the start, short of the end: the line itself along its way,
            // the middle of the pixels across it.
            const bool level = std::abs(line.dx()) >= std::abs(line.dy());
            line.translate(level ? 0.0 : 0.5, level ? 0.5 : 0.0);
        } else if (pen.width % 2) {
            line.translate(0.5, 0.5);
        }
        break;
    }
    return line;
}

// Worked out once per width: the widest pen paints a dot at every segment end.
const std::vector<DotRow> &dotRows(int width) {
    static std::array<std::vector<DotRow>, widestPen + 1> cache;
    std::vector<DotRow> &rows = cache[static_cast<std::size_t>(width)];
    if (!rows.empty())
        return rows;
    // The anchor at 0: the centre at (0.5, 0.5) for odd widths, (0, 0) for even.
    const double c = width % 2 ? 0.5 : 0.0;
    const double r = width / 2.0;
    for (int row = static_cast<int>(std::floor(c - r)); row <= static_cast<int>(std::ceil(c + r));
         ++row) {
        const double dy = row + 0.5 - c;
        if (dy * dy > r * r)
            continue;
        const double half = std::sqrt(r * r - dy * dy);
        const double first = std::ceil(c - half - 0.5);
        const double last = std::floor(c + half - 0.5);
        if (last >= first)
            rows.push_back({row, static_cast<int>(first), static_cast<int>(last)});
    }
    return rows;
}

QPointF dotAnchor(QPointF at, int width) {
    if (width % 2)
        return {std::floor(at.x()), std::floor(at.y())};
    return {std::round(at.x()), std::round(at.y())};
}

QPointF textBaseline(QPointF corner, const QFontMetricsF &metrics) {
    return {corner.x(), corner.y() + metrics.ascent()};
}

// Stamps from the painter's glyph cache rather than the outline stroked:
// an outline path costs a redraw milliseconds per label.
std::vector<QPointF> haloOffsets(double halo) {
    std::vector<QPointF> offsets;
    if (!(halo > 0))
        return offsets;
    const int reach = std::max(1, static_cast<int>(std::lround(halo / 2)));
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (dx || dy)
                offsets.emplace_back(dx, dy);
    return offsets;
}

// ---- the rules over a canvas ------------------------------------------------

DrawingRules::DrawingRules(DrawingCanvas &canvas) : canvas_(canvas), lastEnd_(qQNaN(), qQNaN()) {}

void DrawingRules::setArea(QSizeF area, Device device) {
    area_ = area;
    device_ = device;
}

void DrawingRules::clear(const QRectF &picture, const QColor &color) {
    canvas_.fillBox(picture, color);
    // The dot the last wide segment ended in is gone.
    lastEnd_ = QPointF(qQNaN(), qQNaN());
}

bool DrawingRules::segment(QPointF from, QPointF to, const QColor &color, const PenState &pen) {
    if (area_.isEmpty())
        return false;  // a picture with no area (a minimised window)
    const auto visible =
        clipSegment(from.x(), from.y(), to.x(), to.y(), paintBounds(area_, pen.width));
    if (!visible)
        return false;
    canvas_.stroke(strokeLine(*visible, pen, device_), color, pen);
    if (pen.width > 1 && !pen.roundJoins) {
        // A segment that continues the last one (to within rounding) shares its
        // end dot; only a fresh start needs its own.
        const QPointF start = visible->p1();
        if (!(std::abs(start.x() - lastEnd_.x()) <= 0.5 &&
              std::abs(start.y() - lastEnd_.y()) <= 0.5))
            canvas_.fillDot(dotAnchor(start, pen.width), pen.width, color);
        canvas_.fillDot(dotAnchor(visible->p2(), pen.width), pen.width, color);
        lastEnd_ = visible->p2();
    }
    return true;
}

bool DrawingRules::dot(QPointF at, const QColor &color, int penWidth) {
    if (area_.isEmpty())
        return false;
    const QRectF bounds = paintBounds(area_, penWidth);
    if (!(at.x() >= bounds.left() && at.x() <= bounds.right() && at.y() >= bounds.top() &&
          at.y() <= bounds.bottom()))
        return false;  // also NaN
    canvas_.fillDot(dotAnchor(at, penWidth), penWidth, color);
    return true;
}

bool DrawingRules::box(QPointF corner, QPointF opposite, const QColor &color, int penWidth) {
    if (area_.isEmpty())
        return false;
    const QRectF box =
        QRectF(corner, opposite).normalized().intersected(paintBounds(area_, penWidth));
    if (!box.isValid())
        return false;  // also NaN corners
    canvas_.fillBox(box, color);
    return true;
}

bool DrawingRules::text(QPointF corner, const QString &text, const QFont &font,
                        const QFontMetricsF &metrics, const QColor &fore, const QColor &back,
                        double halo) {
    if (!(std::abs(corner.x()) < farAway && std::abs(corner.y()) < farAway) || text.isEmpty() ||
        area_.isEmpty())
        return false;
    canvas_.useFont(font);
    const QPointF baseline = textBaseline(corner, metrics);
    for (const QPointF &offset : haloOffsets(halo))
        canvas_.text(baseline + offset, text, back);
    canvas_.text(baseline, text, fore);
    return true;
}

}  // namespace ui
