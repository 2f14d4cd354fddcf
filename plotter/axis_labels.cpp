// SPDX-License-Identifier: MIT
#include "plotter/axis_labels.h"

#include "ui/conversions.h"

#include <cmath>
#include <numbers>

namespace plotter {

CrossingLabels crossingLabelsFromText(const QString &comboText) {
    if (comboText == QStringLiteral("数値"))
        return CrossingLabels::Numbers;
    if (comboText == QStringLiteral("π,2π,･･･"))
        return CrossingLabels::MultiplesOfPi;
    return CrossingLabels::None;
}

TickLabels tickLabelsFromText(const QString &comboText) {
    if (comboText == QStringLiteral("数値"))
        return TickLabels::Numbers;
    if (comboText == QStringLiteral("π,2π,･･･"))
        return TickLabels::MultiplesOfPi;
    return TickLabels::None;
}

std::optional<double> piMultipleNear(double x, const SampleGrid &grid) {
    const double k = std::nearbyint(x / std::numbers::pi);
    if (k == 0 || !(std::abs(x - k * std::numbers::pi) <= 0.5 * grid.step()))
        return std::nullopt;
    return k;
}

QString numberLabel(double value) {
    const QString text = ui::numberText(value) + u' ';
    return value >= 0 ? u' ' + text : text;
}

QString piLabel(double k) {
    const double magnitude = std::abs(k);
    QString label = k < 0 ? QStringLiteral("-") : QString();
    if (magnitude != 1)
        label += ui::numberText(magnitude);
    return label + QChar(0x03C0);
}

}  // namespace plotter
