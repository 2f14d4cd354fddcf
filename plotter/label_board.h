// SPDX-License-Identifier: MIT
// The labels printed in one run, so that a later one never covers an earlier
// one: a label goes on the board only where its text rectangle overlaps none
// already there. The board is a grid of cells, each listing the rectangles
// over it, so a run with thousands of candidates asks only its neighbours.
#pragma once

#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

namespace plotter {

class LabelBoard {
public:
    // bounds: the area the labels lie in; metrics: of the surface's text.
    LabelBoard(const QRectF &bounds, const QFontMetricsF &metrics);

    // The rectangle of a text printed with its top-left corner there.
    QRectF rectOf(QPointF corner, const QString &text) const;

    // A label at this rectangle overlaps none on the board.
    bool isFree(const QRectF &rect) const;
    // Puts a free rectangle on the board; false (and nothing changes) when taken.
    bool claim(const QRectF &rect);

    const QRectF &bounds() const { return bounds_; }

private:
    int columnOf(double x) const;
    int rowOf(double y) const;
    template <typename Visit> bool anyCell(const QRectF &rect, Visit &&visit) const;

    QRectF bounds_;
    QFontMetricsF metrics_;
    double height_;
    int columns_ = 1, rows_ = 1;
    std::vector<QRectF> rects_;
    std::vector<std::vector<int>> cells_;  // row-major: indices into rects_
};

}  // namespace plotter
