// SPDX-License-Identifier: MIT
#include "plotter/tick_steps.h"

#include <QFontMetricsF>
#include <cmath>
#include <numbers>

namespace plotter {

namespace {

// More ticks than this could never stand side by side on any surface.
constexpr double mostTicks = 4096;

struct Scale {
    double unit;    // x of one tick unit: 1, or pi
    double lo, hi;  // the sampled range in tick units
    double pixels;  // pixels per tick unit along the axis
};

QString tickText(TickLabels mode, double value) {
    return mode == TickLabels::Numbers ? numberLabel(value) : piLabel(value);
}

// The ticks of one step, or nothing when two of their labels overlap.
std::optional<std::vector<Tick>> ticksOfStep(const SampleGrid &grid, TickLabels mode,
                                             const QFontMetricsF &metrics, const Scale &scale,
                                             double step) {
    const double firstK = std::ceil(scale.lo / step);
    const double lastK = std::floor(scale.hi / step);
    if (!(lastK - firstK <= mostTicks))
        return std::nullopt;  // also NaN
    if (lastK < firstK)
        return std::vector<Tick>{};
    std::vector<Tick> ticks;
    double previousEnd = -INFINITY;
    // Counted in whole steps from the first: far from 0 a double's k + 1 can be k.
    const auto steps = static_cast<int64_t>(lastK - firstK);
    for (int64_t j = 0; j <= steps; ++j) {
        const double value = (firstK + static_cast<double>(j)) * step;
        if (value == 0)
            continue;
        const auto sample = grid.nearestSample(value * scale.unit);
        if (!sample)
            continue;
        QString text = tickText(mode, value);
        const double left = grid.columnAt(*sample);
        if (left < previousEnd)
            return std::nullopt;  // touching is fine, overlapping is not
        previousEnd = left + metrics.horizontalAdvance(text);
        ticks.push_back(Tick{*sample, std::move(text)});
    }
    return ticks;
}

}  // namespace

double nextTickStep(double step) {
    const double decade = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double leading = std::nearbyint(step / decade);
    if (leading < 2)
        return 2 * decade;
    if (leading < 5)
        return 5 * decade;
    return 10 * decade;
}

std::vector<Tick> ticksFor(const SampleGrid &grid, TickLabels mode, const QFontMetricsF &metrics) {
    if (mode == TickLabels::None || grid.count <= 0)
        return {};
    Scale scale;
    scale.unit = mode == TickLabels::Numbers ? 1.0 : std::numbers::pi;
    scale.lo = grid.xAt(0) / scale.unit;
    scale.hi = grid.xAt(grid.count - 1) / scale.unit;
    scale.pixels = grid.mag * grid.xScale * scale.unit;
    if (!std::isfinite(scale.lo) || !std::isfinite(scale.hi) || !(scale.pixels > 0))
        return {};

    // No label is narrower than the shortest one: steps closer than that
    // cannot fit and are not tried.
    const double narrowest = metrics.horizontalAdvance(tickText(mode, 1));
    double step = 1;
    while (step * scale.pixels < narrowest && std::isfinite(step))
        step = nextTickStep(step);
    for (; std::isfinite(step); step = nextTickStep(step)) {
        if (auto ticks = ticksOfStep(grid, mode, metrics, scale, step))
            return std::move(*ticks);
    }
    return {};
}

}  // namespace plotter
