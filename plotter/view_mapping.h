// SPDX-License-Identifier: MIT
// Where a plot point lies on the surface and which plot point a pixel shows,
// and how a zoom about a pixel changes the magnification and the offsets.
//
// It comes in two forms. The exact one puts the origin at W/2 + offX, H/2 +
// offY; zooming works in it, so that the plot point under the pointer stays
// exactly where it was and repeated notches do not drift. The picture is
// drawn in the rounded one: the origin on the pixel nearest the exact one,
// the samples on a grid of the stretch (see SampleGrid). The picture shows a
// zoom's fixed point within half a sample step of the pointer (half a pixel
// at a stretch of 100).
#pragma once

#include "plotter/sample_grid.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

namespace plotter {

// The magnification range of the spinner beside "全体拡大率".
inline constexpr double smallestMagnification = 1;
inline constexpr double largestMagnification = 100000;
// The significant digits of a magnification set by the wheel or a key.
inline constexpr int wheelDigits = 6;

struct ViewMapping {
    double width = 0, height = 0;  // of the surface, in pixels
    double mag = 50;               // pixels per unit vertically; mag * xScale horizontally
    double offX = 0, offY = 0;     // origin offsets from the centre, in pixels
    double xScale = 1;             // horizontal stretch, > 0.01

    // ---- exact ----
    QPointF origin() const { return {width / 2 + offX, height / 2 + offY}; }
    // The plot point (x, y) at a pixel position, y upwards.
    QPointF plotPoint(QPointF pixel) const;
    // The pixel position of a plot point.
    QPointF pixelOf(QPointF point) const;
    // The same view at magnification newMag, with the origin moved so that
    // the plot point at `pixel` stays there.
    ViewMapping zoomedAbout(QPointF pixel, double newMag) const;
    // The same surface at newMag and newXScale, with the plot point `point`
    // at its centre.
    ViewMapping centredOn(QPointF point, double newMag, double newXScale) const;

    // ---- as drawn ----
    // The surface's size as the plot routine reads it, in single precision.
    QSizeF drawnSize() const;
    // The whole pixel the axes cross at (ox, oy), and the last column and
    // row (wmax, hmax): rounded halves to even.
    QPointF drawnOrigin() const;
    QPointF lastPixel() const;
    // The columns of the sample points and the rows of their values.
    SampleGrid samples() const;
    // The plot point that the drawing puts at the pixel under a pointer:
    // with the origin on the whole pixel the axes are drawn through and the
    // column's sample point, so the axes read 0 at any surface size.
    QPointF drawnPoint(QPointF pointer) const;

    // Decimals that tell neighbouring pixels apart, horizontally and vertically.
    int decimalsX() const;
    int decimalsY() const;
};

// The magnification after a wheel turn of angleDelta eighths of a degree:
// 1.1 times per notch of 120 up, divided by 1.1 per notch down, fractions of a
// notch in proportion, to wheelDigits significant digits. It stays in the spinner's range; one
// already outside it (typed by hand) is not pushed further out, and not pulled in by a turn the
// other way.
double wheelMagnification(double mag, double angleDelta);

// The shortest decimal text that reads back to exactly this double.
QString shortestText(double value);

// The value with this many decimals. A value that rounds to zero reads 0,
// whichever side it came from: never "-0" or "-0.00".
QString fixedText(double value, int decimals);

}  // namespace plotter
