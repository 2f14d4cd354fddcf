// SPDX-License-Identifier: MIT
#include "plotter/label_board.h"

#include <algorithm>
#include <cmath>

namespace plotter {

namespace {

constexpr double cellWidth = 64, cellHeight = 32;  // pixels, about one short label
constexpr int mostCells = 1 << 16;                 // a huge surface gets coarser cells

}  // namespace

LabelBoard::LabelBoard(const QRectF &bounds, const QFontMetricsF &metrics)
    : bounds_(bounds), metrics_(metrics), height_(metrics.height()) {
    const double across = std::ceil(std::max(bounds.width(), 1.0) / cellWidth);
    const double down = std::ceil(std::max(bounds.height(), 1.0) / cellHeight);
    columns_ = static_cast<int>(std::clamp(across, 1.0, 1024.0));
    rows_ = static_cast<int>(std::clamp(down, 1.0, static_cast<double>(mostCells / columns_)));
    cells_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
}

QRectF LabelBoard::rectOf(QPointF corner, const QString &text) const {
    return QRectF(corner, QSizeF(metrics_.horizontalAdvance(text), height_));
}

int LabelBoard::columnOf(double x) const {
    const double at = (x - bounds_.left()) / bounds_.width() * columns_;
    return static_cast<int>(std::clamp(std::floor(at), 0.0, columns_ - 1.0));
}

int LabelBoard::rowOf(double y) const {
    const double at = (y - bounds_.top()) / bounds_.height() * rows_;
    return static_cast<int>(std::clamp(std::floor(at), 0.0, rows_ - 1.0));
}

template <typename Visit> bool LabelBoard::anyCell(const QRectF &rect, Visit &&visit) const {
    for (int row = rowOf(rect.top()); row <= rowOf(rect.bottom()); ++row)
        for (int column = columnOf(rect.left()); column <= columnOf(rect.right()); ++column)
            if (visit(static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                      static_cast<std::size_t>(column)))
                return true;
    return false;
}

bool LabelBoard::isFree(const QRectF &rect) const {
    return !anyCell(rect, [&](std::size_t cell) {
        return std::any_of(cells_[cell].begin(), cells_[cell].end(), [&](int i) {
            return rects_[static_cast<std::size_t>(i)].intersects(rect);
        });
    });
}

bool LabelBoard::claim(const QRectF &rect) {
    if (!isFree(rect))
        return false;
    const int index = static_cast<int>(rects_.size());
    rects_.push_back(rect);
    anyCell(rect, [&](std::size_t cell) {
        cells_[cell].push_back(index);
        return false;
    });
    return true;
}

}  // namespace plotter
