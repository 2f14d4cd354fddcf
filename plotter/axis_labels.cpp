// SPDX-License-Identifier: MIT
#include "plotter/axis_labels.h"

#include "ui/conversions.h"

#include <algorithm>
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

namespace {

constexpr double legibleContrast = 4.5;

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &color) {
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

}  // namespace

double contrastRatio(const QColor &a, const QColor &b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor labelColor(const QColor &curve, const QColor &background) {
    // Darker in steps of 1/64 of the curve's own channels, keeping its hue;
    // black ends the walk on any background that is light enough to need it.
    QColor color = curve;
    for (int step = 64; step > 0 && contrastRatio(color, background) < legibleContrast; --step)
        color = QColor::fromRgbF(curve.redF() * step / 64, curve.greenF() * step / 64,
                                 curve.blueF() * step / 64);
    return contrastRatio(color, background) < legibleContrast ? QColor(Qt::black) : color;
}

}  // namespace plotter
