// SPDX-License-Identifier: MIT
#include "plotter/view_mapping.h"

#include <QString>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace plotter {

namespace {

constexpr double notch = 120;
constexpr double notchFactor = 1.1;

// More decimals than a double carries only print noise.
constexpr int mostDecimals = 15;

int decimalsFor(double pixelsPerUnit) {
    if (!(pixelsPerUnit > 1))
        return 0;
    return std::min(mostDecimals, static_cast<int>(std::ceil(std::log10(pixelsPerUnit) - 1e-9)));
}

}  // namespace

QPointF ViewMapping::plotPoint(QPointF pixel) const {
    const QPointF o = origin();
    return {(pixel.x() - o.x()) / (mag * xScale), (o.y() - pixel.y()) / mag};
}

QPointF ViewMapping::pixelOf(QPointF point) const {
    const QPointF o = origin();
    return {o.x() + point.x() * mag * xScale, o.y() - point.y() * mag};
}

QSizeF ViewMapping::drawnSize() const {
    return {static_cast<float>(width), static_cast<float>(height)};
}

QPointF ViewMapping::drawnOrigin() const {
    const QSizeF size = drawnSize();
    return {std::nearbyint(size.width() / 2 + offX), std::nearbyint(size.height() / 2 + offY)};
}

QPointF ViewMapping::lastPixel() const {
    const QSizeF size = drawnSize();
    return {std::nearbyint(size.width() - 1), std::nearbyint(size.height() - 1)};
}

SampleGrid ViewMapping::samples() const {
    const QPointF o = drawnOrigin();
    SampleGrid grid = SampleGrid::forPoints(std::nearbyint(o.x() / xScale),
                                            std::nearbyint(lastPixel().x() / xScale), mag, xScale);
    grid.originRow = o.y();
    return grid;
}

QPointF ViewMapping::drawnPoint(QPointF pointer) const {
    const SampleGrid grid = samples();
    return {grid.xAtPoint(std::floor(pointer.x()) / xScale), grid.yAtRow(std::floor(pointer.y()))};
}

ViewMapping ViewMapping::zoomedAbout(QPointF pixel, double newMag) const {
    ViewMapping zoomed = *this;
    zoomed.mag = newMag;
    const double factor = newMag / mag;
    const QPointF o = origin();
    // The pointer's distance from the origin grows by the factor.
    zoomed.offX = pixel.x() - (pixel.x() - o.x()) * factor - width / 2;
    zoomed.offY = pixel.y() - (pixel.y() - o.y()) * factor - height / 2;
    return zoomed;
}

ViewMapping ViewMapping::centredOn(QPointF point, double newMag, double newXScale) const {
    ViewMapping centred = *this;
    centred.mag = newMag;
    centred.xScale = newXScale;
    centred.offX = -point.x() * newMag * newXScale;
    centred.offY = point.y() * newMag;
    return centred;
}

int ViewMapping::decimalsX() const { return decimalsFor(mag * xScale); }
int ViewMapping::decimalsY() const { return decimalsFor(mag); }

double wheelMagnification(double mag, double angleDelta) {
    if (!(mag > 0) || !std::isfinite(angleDelta) || angleDelta == 0)
        return mag;
    const double notches = std::abs(angleDelta) / notch;
    const double factor = notches == 1 ? notchFactor : std::pow(notchFactor, notches);
    // Rounded to 6 significant digits, which the magnification box shows
    // whole at its width (129.687, not 129.687123005 cut short); zooming in
    // and out again comes back to the same texts.
    const double turned =
        QString::number(angleDelta > 0 ? mag * factor : mag / factor, 'g', wheelDigits).toDouble();
    const double low = std::min(smallestMagnification, mag);
    const double high = std::max(largestMagnification, mag);
    return std::clamp(turned, low, high);
}

QString shortestText(double value) {
    if (value == 0)
        return QStringLiteral("0");  // also -0
    // Plain digits wherever they stay short; an exponent only far out.
    const double magnitude = std::abs(value);
    const auto format = magnitude >= 1e-6 && magnitude < 1e15 ? std::chars_format::fixed
                                                              : std::chars_format::general;
    std::array<char, 64> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value, format);
    return QString::fromLatin1(digits.data(), result.ptr - digits.data());
}

QString fixedText(double value, int decimals) {
    QString text = QString::number(value, 'f', decimals);
    if (text.startsWith(u'-') && text.count(u'0') + text.count(u'.') == text.size() - 1)
        text.remove(0, 1);
    return text;
}

}  // namespace plotter
