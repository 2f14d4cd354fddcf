// SPDX-License-Identifier: MIT
#include "gallery/draw_preset.h"

#include "ui/conversions.h"
#include "ui/surface.h"

#include <QCoreApplication>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace gallery {
namespace {

// The T frame's labels in their printing order. "y" and the caret stand at
// the top edge of the y axis, where they can be seen.
std::vector<Label> trigLabels(const Halves &halves) {
    const double top = halves.HalfY;
    return {
        {"y", 0, top},
        {"x", 6.5, 0.01},
        {">", 6.75, -0.05},
        {"＾", -0.1, top},
        {"0", 0.2, -0.01},
        {"π", 3, -0.01},
        {QT_TRANSLATE_NOOP("gallery::Labels", "２π"), 6, 0.01},
        {"-π", -3, -0.01},
        {QT_TRANSLATE_NOOP("gallery::Labels", "-２π"), -6, 0.01},
    };
}

std::vector<Label> polynomialLabels() { return {{"y", 0, 20}, {"x", 30, 0}, {"0", 0, 0}}; }

std::vector<Label> labelsOf(const Preset &preset, const Halves &halves) {
    std::vector<Label> labels =
        preset.frame == Frame::Trig ? trigLabels(halves) : polynomialLabels();
    for (const LabelOverride &change : preset.overrides)
        for (Label &label : labels)
            if (std::string_view(label.text) == change.replaces)
                label = change.label;
    return labels;
}

void setFrame(ui::Surface &picture, const Preset &preset, Halves &halves) {
    switch (preset.frame) {
    case Frame::Trig:
        halves.HalfX = 7;
        halves.HalfY = preset.halfY;
        picture.scale(-halves.HalfX, halves.HalfY, halves.HalfX, -halves.HalfY);
        picture.cls();
        break;
    case Frame::Polynomial:
        picture.cls();
        picture.scale(-32, 20, 32, -20);
        break;
    case Frame::Random:
        picture.cls();
        picture.scale(-7, 1.2, 7, -1.2);
        break;
    }
}

// A label that would be printed over one printed before it moves aside: along
// the row, on the side it stands of that one (a label left of it goes left),
// else up or down on the side it stands, else the other way; never further
// out of the picture than it was. The others keep their places. "２π" at 6
// meets "x" at 6.5 at the right end, the arrowhead ">" meets "x" in the tall
// frame of "tan", and the caret meets "y" at the top of the y axis.
// Rectangles are the labels' ink, so glyphs that merely stand close keep
// their places.
constexpr double gap = 1.0;  // pixels between a moved label and the one in its way

struct Printed {
    QRectF ink;
    double x;  // where it was asked for, in user units
};

QPointF clearPlace(const ui::Surface &picture, QRectF rect, double x,
                   const std::vector<Printed> &printed) {
    const QRectF frame(0, 0, picture.width(), picture.height());
    const auto outside = [&](const QRectF &r) {
        return std::max(0.0, frame.left() - r.left()) + std::max(0.0, r.right() - frame.right()) +
               std::max(0.0, frame.top() - r.top()) + std::max(0.0, r.bottom() - frame.bottom());
    };
    for (std::size_t tries = 0; tries <= printed.size(); ++tries) {
        const auto hit = std::find_if(printed.begin(), printed.end(), [&](const Printed &other) {
            return other.ink.intersects(rect);
        });
        if (hit == printed.end())
            break;
        const QRectF &other = hit->ink;
        QRectF left = rect, right = rect, up = rect, down = rect;
        // A pixel apart, which the single-precision position keeps apart too.
        left.moveRight(other.left() - gap);
        right.moveLeft(other.right() + gap);
        up.moveBottom(other.top() - gap);
        down.moveTop(other.bottom() + gap);
        const bool leftward = x < hit->x || (x == hit->x && rect.center().x() < other.center().x());
        const bool upward = rect.center().y() < other.center().y();
        const QRectF choices[] = {leftward ? left : right, upward ? up : down,
                                  leftward ? right : left, upward ? down : up};
        const double limit = outside(rect);
        const auto fits = std::find_if(std::begin(choices), std::end(choices),
                                       [&](const QRectF &r) { return outside(r) <= limit; });
        if (fits == std::end(choices))
            break;
        rect = *fits;
    }
    return rect.topLeft();
}

void printLabels(ui::Surface &picture, const std::vector<Label> &labels) {
    std::vector<Printed> printed;
    for (const Label &label : labels) {
        // Drawing positions are single precision on the platform: every
        // coordinate goes through a float on its way to the picture.
        // The full-width digits of "２π" are a Japanese setting of the label.
        const QString text = QCoreApplication::translate("gallery::Labels", label.text);
        const double x = ui::toSingle(label.x), y = ui::toSingle(label.y);
        const QPointF at = picture.toPixels(x, y);
        // The ink less the half pixel of smoothing at its edges: glyphs that
        // only touch there (the letter "x" and the arrowhead ">") are clear.
        const QRectF ink = picture.textInk(text).translated(at).adjusted(0.5, 0.5, -0.5, -0.5);
        const QPointF place = clearPlace(picture, ink, x, printed);
        if (place == ink.topLeft()) {
            picture.setCurrentX(x);
            picture.setCurrentY(y);
        } else {
            const QPointF moved = picture.fromPixels(at + (place - ink.topLeft()));
            picture.setCurrentX(ui::toSingle(moved.x()));
            picture.setCurrentY(ui::toSingle(moved.y()));
        }
        printed.push_back({QRectF(place, ink.size()), x});
        picture.print(text);
    }
}

// The random frame keeps the polynomial frame's axes: they run past its edges
// and are clipped.
void drawAxes(ui::Surface &picture, const Preset &preset, const Halves &halves) {
    if (preset.frame == Frame::Trig) {
        picture.line(-halves.HalfX, 0, halves.HalfX, 0);
        picture.line(0, -halves.HalfY, 0, halves.HalfY);
    } else {
        picture.line(-32, 0, 32, 0);
        picture.line(0, -20, 0, 20);
    }
}

// The counter accumulates the step in double precision, as the platform's
// loop variable does: with a step of 0.01 it passes 0 as a tiny negative
// number and ends on the last value not above the end.
void drawCurve(ui::Surface &picture, const Preset &preset) {
    bool first = true;
    for (double x = preset.from; x <= preset.to; x += preset.step) {
        const double y = preset.f(x);
        if (first)
            picture.pset(ui::toSingle(x), ui::toSingle(y));
        else
            picture.lineTo(ui::toSingle(x), ui::toSingle(y));
        first = false;
    }
}

}  // namespace

void drawPreset(ui::Surface &picture, const Preset &preset, Halves &halves) {
    setFrame(picture, preset, halves);
    printLabels(picture, labelsOf(preset, halves));
    drawAxes(picture, preset, halves);
    drawCurve(picture, preset);
}

}  // namespace gallery
