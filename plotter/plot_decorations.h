// SPDX-License-Identifier: MIT
// What a run may draw besides axes, curves and labels, each asked for in the
// surface's menu: a light grid at the ticks of both axes (under everything
// else), numbers and marks on the vertical axis, and a legend naming the
// curves (over everything else).
#pragma once

#include "plotter/sample_grid.h"

#include <QColor>
#include <QString>
#include <vector>

class QFontMetricsF;

namespace ui {
class Surface;
}

namespace plotter {

inline const QColor gridColor(220, 220, 220);

// Where the vertical axis's ticks stand: every step of 1, 2 or 5 x 10^k
// units, the smallest whose labels, one text line high, keep a line's height
// apart at the grid's magnification; never one at y = 0. Each stands at the
// grid's row of its value; only rows from 0 to hmax count.
struct VerticalTick {
    double row;
    QString text;
};
std::vector<VerticalTick> verticalTicks(const SampleGrid &grid, double hmax,
                                        const QFontMetricsF &metrics);

// The step those ticks use, for a spacing of at least `pixels` at mag.
double verticalTickStep(double mag, double pixels);

// Grid lines through the given columns and rows, from edge to edge.
void drawGrid(ui::Surface &surface, const std::vector<double> &columns,
              const std::vector<double> &rows, double wmax, double hmax);

// Short marks across the vertical axis at ox and the tick numbers beside them
// (on the axis's right, or inside the surface when the axis is off it).
void drawVerticalScale(ui::Surface &surface, const std::vector<VerticalTick> &ticks, double ox,
                       double wmax, const QFontMetricsF &metrics);

// One row of the legend: a curve's colour and its expression as typed.
struct LegendRow {
    QColor color;
    QString text;
};

// The text of a legend row: the expression, cut after legendTextLength
// characters with "…".
inline constexpr int legendTextLength = 40;
QString legendText(const QString &expression);

// The legend in the surface's top-right corner, on a white box with a grey
// border: per row a short line in the curve's colour and the text in black.
void drawLegend(ui::Surface &surface, const std::vector<LegendRow> &rows, double width,
                const QFontMetricsF &metrics);

}  // namespace plotter
