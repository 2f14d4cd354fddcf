// SPDX-License-Identifier: MIT
#include "gallery/draw_preset.h"

#include "ui/conversions.h"
#include "ui/surface.h"

#include <QString>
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
        {"y", 0, top},     {"x", 6.5, 0.01},  {">", 6.75, -0.05},
        {"＾", -0.1, top}, {"0", 0.2, -0.01}, {"π", 3, -0.01},
        {"２π", 6, 0.01},  {"-π", -3, -0.01}, {"-２π", -6, 0.01},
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

void printLabels(ui::Surface &picture, const std::vector<Label> &labels) {
    // Drawing positions are single precision on the platform: every
    // coordinate goes through a float on its way to the picture.
    for (const Label &label : labels) {
        picture.setCurrentX(ui::toSingle(label.x));
        picture.setCurrentY(ui::toSingle(label.y));
        picture.print(QString::fromUtf8(label.text));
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
