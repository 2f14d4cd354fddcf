// SPDX-License-Identifier: MIT
// One preset of the gallery as data: its coordinate frame, the labels that
// differ from the frame's, the walk of x and the function drawn.
#pragma once

#include <cstdint>
#include <span>

namespace gallery {

enum class Frame {
    Trig,        // T(h): Scale (-7, h)-(7, -h), then Cls; multiples of pi on the x axis
    Polynomial,  // P: Cls, then Scale (-32, 20)-(32, -20)
    Random,      // R: Cls, then Scale (-7, 1.2)-(7, -1.2) with the labels and axes of P
};

struct Label {
    const char *text;  // UTF-8
    double x, y;
};

// A label of the frame that a preset prints elsewhere, or as another text.
struct LabelOverride {
    const char *replaces;  // the frame label's text
    Label label;
};

struct Preset {
    Frame frame;
    int16_t halfY;  // T frames only
    double from, to, step;
    double (*f)(double x);
    std::span<const LabelOverride> overrides;
};

// The presets, one per button, in the order of the buttons on screen.
enum class PresetId { X, Square, Cube, Sin, Cos, Tan, Log, Rnd, ArcTan, Exp, Sgn, Sqrt, Count };

const Preset &preset(PresetId id);

// The state the trigonometric-style presets keep between the steps of one
// press: the half-width and half-height of their frame.
struct Halves {
    int16_t HalfX = 0;
    int16_t HalfY = 0;
};

}  // namespace gallery
