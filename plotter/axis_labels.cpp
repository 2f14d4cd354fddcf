#include "plotter/axis_labels.h"

#include "ui/conversions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plotter {

namespace {

constexpr double pi = std::numbers::pi;

// Which side of the axis a value lies on: -1, 0 or 1.
int side(double value) { return (value > 0) - (value < 0); }

// Where between two samples of opposite sign the curve meets the axis, as a
// fraction of the step; the values are scaled first so that neither the sum
// nor the quotient can overflow.
double crossingFraction(double before, double after) {
    const double a = std::abs(before);
    const double b = std::abs(after);
    const double largest = std::max(a, b);
    return (a / largest) / (a / largest + b / largest);
}

}  // namespace

CrossingLabels crossingLabelsFromText(const QString &comboText) {
    if (comboText == QStringLiteral("数値")) return CrossingLabels::Numbers;
    if (comboText == QStringLiteral("π,2π,･･･")) return CrossingLabels::MultiplesOfPi;
    return CrossingLabels::None;
}

TickLabels tickLabelsFromText(const QString &comboText) {
    if (comboText == QStringLiteral("数値")) return TickLabels::Numbers;
    if (comboText == QStringLiteral("π,2π,･･･")) return TickLabels::MultiplesOfPi;
    return TickLabels::None;
}

std::optional<int64_t> SampleGrid::nearestSample(double x) const {
    if (last < 0 || !(x >= xAt(0) && x <= xAt(last))) return std::nullopt;
    // Inside the range the index is within 0 .. last, so it fits.
    const double index = std::clamp(originIndex + std::nearbyint(x * mag), 0.0,
                                    static_cast<double>(last));
    return static_cast<int64_t>(index);
}

std::vector<std::optional<double>> crossingsBySample(std::span<const double> values,
                                                     const SampleGrid &grid) {
    std::vector<std::optional<double>> crossings(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int here = side(values[i]);
        if (here == 0) {
            if (i == 0 || values[i - 1] != 0) crossings[i] = grid.xAt(static_cast<int64_t>(i));
            continue;
        }
        if (i + 1 == values.size() || side(values[i + 1]) != -here) continue;
        const double t = crossingFraction(values[i], values[i + 1]);
        const double x0 = grid.xAt(static_cast<int64_t>(i));
        const double x1 = grid.xAt(static_cast<int64_t>(i + 1));
        const double x = x0 + (x1 - x0) * t;
        // Two crossings can fall to one sample; it shows the first.
        std::optional<double> &at = crossings[t <= 0.5 ? i : i + 1];
        if (!at) at = x;
    }
    return crossings;
}

std::optional<double> tickAt(const SampleGrid &grid, int64_t i, TickLabels mode) {
    const double x = grid.xAt(i);
    double tick = 0;
    double k = 0;
    switch (mode) {
    case TickLabels::None:
        return std::nullopt;
    case TickLabels::Numbers:
        k = std::nearbyint(x);
        tick = k;
        break;
    case TickLabels::MultiplesOfPi:
        k = std::nearbyint(x / pi);
        tick = k * pi;
        break;
    }
    if (k == 0 || grid.nearestSample(tick) != i) return std::nullopt;
    return k;
}

std::optional<double> piMultipleNear(double x, const SampleGrid &grid) {
    const double k = std::nearbyint(x / pi);
    if (k == 0 || !(std::abs(x - k * pi) <= 0.5 / grid.mag)) return std::nullopt;
    return k;
}

QString numberLabel(double value) {
    const QString text = ui::numberText(value) + u' ';
    return value >= 0 ? u' ' + text : text;
}

QString piLabel(double k) {
    const double magnitude = std::abs(k);
    QString label = k < 0 ? QStringLiteral("-") : QString();
    if (magnitude != 1) label += ui::numberText(magnitude);
    return label + QChar(0x03C0);
}

}  // namespace plotter
