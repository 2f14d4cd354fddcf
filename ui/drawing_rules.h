// SPDX-License-Identifier: MIT
// How a drawing operation of the surface becomes marks: the pen a segment is
// stroked with and where its stroke lies, which end dots a wide segment gets,
// the pixels of a dot, where a line of text stands and how its halo is made,
// and what is too far off to paint. The surface paints its picture by these
// rules, and a replay of its recorded operations (the SVG picture) paints by
// them again onto another canvas, so the two draw the same.
//
// Everything here is in logical pixels, with (0, 0) the top-left corner of
// the picture's top-left pixel.
#pragma once

#include "ui/surface.h"

#include <QColor>
#include <QLineF>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

class QFont;
class QFontMetricsF;

namespace ui {

// The pen state a segment is painted with.
struct PenState {
    int width = 1;  // as painted, at most widestPen
    PenStyle style = PenStyle::Solid;
    bool roundJoins = false;
    bool operator==(const PenState &) const = default;
};

// One pixel on, one off; a wider pen always draws solid, as the programs'
// platform does.
bool isDotted(const PenState &pen);
QPen strokePen(const QColor &color, const PenState &pen);

// What a drawn shape may overhang the picture of `area` by and still show: a
// wide pen or a dot centred just outside the edge.
QRectF paintBounds(QSizeF area, int penWidth);

// Where a segment's stroke lies for a canvas. On a pixel grid (one device
// pixel per pixel, painted without smoothing) the painter itself puts a mark
// of odd width on the middle of pixels and one of even width on their
// corners, as the dots are placed: a thin line's integer coordinate is its
// pixel, and a dotted line lights the pixel beyond each even distance from
// its start. On a finer device (more device pixels per pixel) the pen is a
// band around the coordinate, which has to be the middle of the pixel, and a
// dotted line starts half a pixel early so that its dots fall on whole
// pixels. Vectors replaying a picture made on a pixel grid are placed where
// that grid's painter puts its marks, so that they cover the same pixels.
enum class Device { PixelGrid, Fine, Vectors };
QLineF strokeLine(QLineF line, const PenState &pen, Device device);

// A dot is the pixels whose centres lie within half the pen width of the
// point: one pixel at width 1, centred on the point's pixel for odd widths and
// on the pixel corner nearest to the point for even ones. Its rows are the
// same for every dot of a width, relative to its anchor pixel.
struct DotRow {
    int row, first, last;  // pixel offsets from the anchor
};
const std::vector<DotRow> &dotRows(int width);  // width 1 to widestPen
QPointF dotAnchor(QPointF at, int width);       // whole pixel coordinates

// Text: where print() puts the baseline of a line whose top-left corner is
// `corner`, and the offsets at which its halo stamps the text in the back
// colour (the glyphs widened by half the halo's width on every side, as
// their outline stroked that wide would be).
QPointF textBaseline(QPointF corner, const QFontMetricsF &metrics);
std::vector<QPointF> haloOffsets(double halo);

// What the rules hand a canvas to paint; the surface's picture and the SVG
// picture are the two.
class DrawingCanvas {
public:
    virtual ~DrawingCanvas() = default;
    virtual void stroke(const QLineF &line, const QColor &color, const PenState &pen) = 0;
    virtual void fillDot(QPointF anchor, int width, const QColor &color) = 0;
    virtual void fillBox(const QRectF &box, const QColor &color) = 0;
    virtual void useFont(const QFont &font) = 0;
    // One stamp of a line of text in one colour, in the font set before.
    virtual void text(QPointF baseline, const QString &text, const QColor &color) = 0;
};

// The rules over one picture of `area` logical pixels, on one canvas. They
// keep what one operation leaves for the next: where the last wide segment
// ended, which a segment continuing from there shares its end dot with.
class DrawingRules {
public:
    explicit DrawingRules(DrawingCanvas &canvas);
    void setArea(QSizeF area, Device device);

    // The whole `picture` (which may be a little larger than the area at a
    // fractional pixel ratio) in one colour.
    void clear(const QRectF &picture, const QColor &color);
    // Each returns whether anything reached the canvas.
    bool segment(QPointF from, QPointF to, const QColor &color, const PenState &pen);
    bool dot(QPointF at, const QColor &color, int penWidth);
    bool box(QPointF corner, QPointF opposite, const QColor &color, int penWidth);
    // One line of text with its top-left corner at `corner`, over its halo
    // in `back` when `halo` is above 0.
    bool text(QPointF corner, const QString &text, const QFont &font, const QFontMetricsF &metrics,
              const QColor &fore, const QColor &back, double halo);

private:
    DrawingCanvas &canvas_;
    Device device_ = Device::PixelGrid;
    QSizeF area_;
    QPointF lastEnd_;  // NaN when no wide segment has ended since the last clear
};

}  // namespace ui
