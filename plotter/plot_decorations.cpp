// SPDX-License-Identifier: MIT
#include "plotter/plot_decorations.h"

#include "plotter/view_mapping.h"
#include "ui/surface.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace plotter {

namespace {

constexpr double markHalf = 3;  // pixels a tick mark reaches either side of the axis
constexpr double labelGap = 4;  // between the axis and a tick number
constexpr int mostVerticalTicks = 2000;
constexpr double legendMargin = 6;   // from the surface's edges
constexpr double legendPadding = 5;  // inside the box
constexpr double legendLine = 24;    // length of a row's coloured line
constexpr double legendSpace = 6;    // between the line and the text
const QColor legendBorder(128, 128, 128);

QString scaleText(double value, double step) {
    const int decimals = std::clamp(static_cast<int>(-std::floor(std::log10(step) + 1e-9)), 0, 15);
    return fixedText(value, decimals);
}

}  // namespace

double verticalTickStep(double mag, double pixels) {
    if (!(mag > 0) || !(pixels > 0))
        return 0;
    const double raw = pixels / mag;
    double decade = std::pow(10.0, std::floor(std::log10(raw)));
    for (;;) {
        for (const double leading : {1.0, 2.0, 5.0})
            if (leading * decade >= raw * (1 - 1e-12))
                return leading * decade;
        decade *= 10;
    }
}

std::vector<VerticalTick> verticalTicks(const SampleGrid &grid, double hmax,
                                        const QFontMetricsF &metrics) {
    const double step = verticalTickStep(grid.mag, 2 * metrics.height());
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(grid.originRow))
        return {};
    // Rows 0..hmax hold y from the value at hmax up to that at row 0.
    const double firstK = std::ceil(grid.yAtRow(hmax) / step);
    const double lastK = std::floor(grid.yAtRow(0) / step);
    if (!(lastK - firstK <= mostVerticalTicks) || lastK < firstK)
        return {};
    std::vector<VerticalTick> ticks;
    const auto count = static_cast<int64_t>(lastK - firstK);
    for (int64_t j = 0; j <= count; ++j) {
        const double k = firstK + static_cast<double>(j);
        if (k == 0)
            continue;
        const double value = k * step;
        ticks.push_back({std::nearbyint(grid.rowOf(value)), scaleText(value, step)});
    }
    return ticks;
}

void drawGrid(ui::Surface &surface, const std::vector<double> &columns,
              const std::vector<double> &rows, double wmax, double hmax) {
    surface.setPenStyle(ui::PenStyle::Solid);
    surface.setDrawWidth(1);
    for (const double column : columns)
        surface.line(column, 0, column, hmax, gridColor);
    for (const double row : rows)
        surface.line(0, row, wmax, row, gridColor);
}

void drawVerticalScale(ui::Surface &surface, const std::vector<VerticalTick> &ticks, double ox,
                       double wmax, const QFontMetricsF &metrics) {
    surface.setPenStyle(ui::PenStyle::Solid);
    surface.setDrawWidth(1);
    const double axis = std::clamp(ox, 0.0, std::max(0.0, wmax));
    for (const VerticalTick &tick : ticks)
        surface.line(axis - markHalf, tick.row, axis + markHalf, tick.row, Qt::black);
    const QColor ink = surface.foreColor();
    surface.setForeColor(Qt::black);
    for (const VerticalTick &tick : ticks) {
        const double textWidth = metrics.horizontalAdvance(tick.text);
        // On the axis's right, unless that runs off the surface.
        double left = axis + markHalf + labelGap;
        if (left + textWidth > wmax)
            left = axis - markHalf - labelGap - textWidth;
        surface.setCurrentX(std::max(0.0, left));
        surface.setCurrentY(tick.row - metrics.height() / 2);
        surface.print(tick.text);
    }
    surface.setForeColor(ink);
}

QString legendText(const QString &expression) {
    if (expression.size() <= legendTextLength)
        return expression;
    return expression.left(legendTextLength) + QStringLiteral("…");
}

void drawLegend(ui::Surface &surface, const std::vector<LegendRow> &rows, double width,
                const QFontMetricsF &metrics) {
    if (rows.empty())
        return;
    double textWidth = 0;
    for (const LegendRow &row : rows)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(row.text));
    const double rowHeight = metrics.height();
    const double boxWidth = 2 * legendPadding + legendLine + legendSpace + std::ceil(textWidth);
    const double boxHeight = 2 * legendPadding + rowHeight * static_cast<double>(rows.size());
    const double right = width - 1 - legendMargin;
    const double left = right - boxWidth;
    const double top = legendMargin;
    const double bottom = top + boxHeight;

    surface.fillBox(left, top, right, bottom, Qt::white);
    surface.setPenStyle(ui::PenStyle::Solid);
    surface.setDrawWidth(1);
    surface.line(left, top, right, top, legendBorder);
    surface.line(right, top, right, bottom, legendBorder);
    surface.line(right, bottom, left, bottom, legendBorder);
    surface.line(left, bottom, left, top, legendBorder);

    const QColor ink = surface.foreColor();
    surface.setForeColor(Qt::black);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double rowTop = top + legendPadding + rowHeight * static_cast<double>(i);
        const double middle = std::nearbyint(rowTop + rowHeight / 2);
        surface.setDrawWidth(2);
        surface.line(left + legendPadding, middle, left + legendPadding + legendLine, middle,
                     rows[i].color);
        surface.setDrawWidth(1);
        surface.setCurrentX(left + legendPadding + legendLine + legendSpace);
        surface.setCurrentY(rowTop);
        surface.print(rows[i].text);
    }
    surface.setForeColor(ink);
}

}  // namespace plotter
