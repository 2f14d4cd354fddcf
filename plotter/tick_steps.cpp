// SPDX-License-Identifier: MIT
#include "plotter/tick_steps.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace plotter {

namespace {

// More ticks than this could never stand side by side on any surface.
constexpr double mostTicks = 4096;
// Below pi the steps halve down to pi/2^mostHalvings, far below what any
// magnification can show apart.
constexpr int mostHalvings = 52;

struct Scale {
    double unit;    // x of one tick unit: 1, or pi
    double lo, hi;  // the sampled range in tick units
    double pixels;  // pixels per tick unit along the axis
};

// A number with the blanks of a printed number and the step's decimals.
QString numberTickText(double value, int decimals) {
    if (decimals == 0)
        return numberLabel(value);
    const QString text = QString::number(value, 'f', decimals) + u' ';
    return value >= 0 ? u' ' + text : text;
}

// k pi / 2^halvings (k whole), as a reduced fraction: "π/2", "-3π/4", "2π".
QString piTickText(double k, int halvings) {
    double denominator = std::ldexp(1.0, halvings);
    while (denominator > 1 && std::fmod(k, 2.0) == 0) {
        k /= 2;
        denominator /= 2;
    }
    QString text = piLabel(k);
    if (denominator > 1)
        text += u'/' + QString::number(denominator, 'f', 0);
    return text;
}

// A step in tick units: the number of halvings below 1 (pi mode only), or
// the step itself from 1 up.
struct Step {
    double size;
    int halvings;  // size is 1 / 2^halvings when above 0
};

Step nextStep(AxisLabels mode, Step step) {
    if (step.halvings > 0)
        return Step{step.size * 2, step.halvings - 1};
    if (mode == AxisLabels::MultiplesOfPi && step.size < 1)
        return Step{1, 0};
    return Step{nextTickStep(step.size), 0};
}

// The largest step no larger than `least`, to start the search from.
Step firstStep(AxisLabels mode, double least) {
    if (mode == AxisLabels::MultiplesOfPi) {
        if (least >= 1)
            return Step{std::pow(10.0, std::floor(std::log10(least))), 0};
        const int halvings =
            std::clamp(static_cast<int>(std::ceil(-std::log2(least))), 0, mostHalvings);
        return Step{std::ldexp(1.0, -halvings), halvings};
    }
    return Step{std::pow(10.0, std::floor(std::log10(least))), 0};
}

QString tickText(AxisLabels mode, double value, const Step &step) {
    if (mode == AxisLabels::Numbers)
        return numberTickText(value, tickDecimals(step.size));
    return piTickText(std::ldexp(value, step.halvings), step.halvings);
}

// The ticks of one step, or nothing when two of their labels overlap.
std::optional<std::vector<Tick>> ticksOfStep(const SampleGrid &grid, AxisLabels mode,
                                             const QFontMetricsF &metrics, const Scale &scale,
                                             const Step &step, double gap) {
    const double firstK = std::ceil(scale.lo / step.size);
    const double lastK = std::floor(scale.hi / step.size);
    if (!(lastK - firstK <= mostTicks))
        return std::nullopt;  // also NaN
    if (lastK < firstK)
        return std::vector<Tick>{};
    std::vector<Tick> ticks;
    double previousEnd = -INFINITY;
    // Counted in whole steps from the first: far from 0 a double's k + 1 can be k.
    const auto steps = static_cast<int64_t>(lastK - firstK);
    for (int64_t j = 0; j <= steps; ++j) {
        const double value = (firstK + static_cast<double>(j)) * step.size;
        if (value == 0)
            continue;
        QString text = tickText(mode, value, step);
        const double column = std::nearbyint(grid.columnOfX(value * scale.unit));
        const double width = metrics.horizontalAdvance(text);
        const double left = column + 0.5 - width / 2;
        if (left < previousEnd)
            return std::nullopt;  // touching is fine, overlapping is not
        previousEnd = left + width + gap;
        ticks.push_back(Tick{column, std::move(text)});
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

QString tickLabel(AxisLabels mode, double value, double step) {
    const int halvings = mode == AxisLabels::MultiplesOfPi && step < 1
                             ? static_cast<int>(std::nearbyint(-std::log2(step)))
                             : 0;
    return tickText(mode, value, Step{step, halvings});
}

int tickDecimals(double step) {
    if (!(step < 1))
        return 0;
    return std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 15);
}

std::vector<Tick> ticksFor(const SampleGrid &grid, AxisLabels mode, const QFontMetricsF &metrics,
                           double gap) {
    if (mode == AxisLabels::None || grid.count <= 0)
        return {};
    Scale scale;
    scale.unit = mode == AxisLabels::Numbers ? 1.0 : std::numbers::pi;
    scale.lo = grid.xAt(0) / scale.unit;
    scale.hi = grid.xAt(grid.count - 1) / scale.unit;
    scale.pixels = grid.mag * grid.xScale * scale.unit;
    if (!std::isfinite(scale.lo) || !std::isfinite(scale.hi) || !(scale.pixels > 0))
        return {};

    // No label is narrower than the one of 1 (or of pi): steps closer than
    // that cannot fit and are not tried.
    const double narrowest =
        metrics.horizontalAdvance(mode == AxisLabels::Numbers ? numberLabel(1) : piLabel(1));
    const double least = narrowest / scale.pixels;
    if (!std::isfinite(least) || !(least > 0))
        return {};
    for (Step step = firstStep(mode, least); std::isfinite(step.size);
         step = nextStep(mode, step)) {
        if (step.size * scale.pixels < narrowest)
            continue;
        if (auto ticks = ticksOfStep(grid, mode, metrics, scale, step, gap))
            return std::move(*ticks);
    }
    return {};
}

}  // namespace plotter
