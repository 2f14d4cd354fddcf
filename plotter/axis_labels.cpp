// SPDX-License-Identifier: MIT
#include "plotter/axis_labels.h"

#include "ui/conversions.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace plotter {

namespace {

constexpr const char *context = "plotter::AxisLabels";
constexpr const char *none = QT_TRANSLATE_NOOP("plotter::AxisLabels", "なし");
constexpr const char *numbers = QT_TRANSLATE_NOOP("plotter::AxisLabels", "数値");
constexpr const char *multiplesOfPi = QT_TRANSLATE_NOOP("plotter::AxisLabels", "π,2π,･･･");

QString shown(const char *item) { return QCoreApplication::translate(context, item); }

// A typed text chooses an item when it is the item as shown, or as the
// program was written (the Japanese text), in any language.
bool names(const QString &comboText, const char *item) {
    return comboText == shown(item) || comboText == QString::fromUtf8(item);
}

}  // namespace

QStringList tickLabelItems() { return {shown(none), shown(numbers), shown(multiplesOfPi)}; }

QStringList crossingLabelItems() { return {shown(numbers), shown(multiplesOfPi)}; }

AxisLabels axisLabelsFromText(const QString &comboText) {
    if (names(comboText, numbers))
        return AxisLabels::Numbers;
    if (names(comboText, multiplesOfPi))
        return AxisLabels::MultiplesOfPi;
    return AxisLabels::None;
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
