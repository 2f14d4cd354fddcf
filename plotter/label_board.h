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
    // bounds: where label corners may lie; metrics: of the surface's text.
    LabelBoard(const QRectF &bounds, const QFontMetricsF &metrics);

    // The rectangle of a text printed with its top-left corner there.
    QRectF rectOf(QPointF corner, const QString &text) const;

    // A label with its corner there could still be free: the narrowest
    // label of the full height overlaps none on the board. Cheaper than
    // making the text where thousands of candidates compete for one place.
    bool mayHold(QPointF corner) const;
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
    double narrowest_;  // no label is narrower: each has a blank or a pi
    int columns_ = 1, rows_ = 1;
    std::vector<QRectF> rects_;
    std::vector<std::vector<int>> cells_;  // row-major: indices into rects_
};

}  // namespace plotter
