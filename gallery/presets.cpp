// SPDX-License-Identifier: MIT
// The twelve presets. The functions are the platform's double-precision ones;
// every range keeps every evaluated point defined (the logarithm starts at
// 0.0001, the square root at 0).
#include "gallery/preset.h"

#include "ui/random.h"

#include <array>
#include <cmath>

namespace gallery {
namespace {

double identity(double x) { return x; }
double square(double x) { return x * x / 5; }
double cube(double x) { return x * x * x / 1000; }
double sine(double x) { return std::sin(x); }
double cosine(double x) { return std::cos(x); }
double tangent(double x) { return std::tan(x); }
double logarithm(double x) { return 5 * std::log(x); }
double arcTangent(double x) { return std::atan(x) / 2; }
double exponential(double x) { return std::exp(x) / 2; }
double sign(double x) { return ((x > 0) - (x < 0)) / 2.0; }
double squareRoot(double x) { return std::sqrt(x) / 2; }

// Reseeded from the timer before every point, so that the picture changes
// from press to press.
double randomValue(double) {
    ui::randomize();
    return ui::rnd();
}

// "tan" prints "y" and the caret at its top edge, (0, 5) and (-0.1, 5), as
// every T frame does; only its "0" moves.
constexpr LabelOverride tanLabels[] = {
    {"0", {"0", 0.2, 0}},
};

constexpr LabelOverride sgnLabels[] = {
    {"y", {"y", 0, 0.9}},
    {"-π", {"1", 0, 0.5}},
    {"-２π", {"-1", 0, -0.5}},
};

constexpr std::array<Preset, static_cast<size_t>(PresetId::Count)> presets = {{
    // frame, half-height (T only), x from, to, step, y = f(x), labels
    {Frame::Polynomial, 0, -30, 30, 1, identity, {}},      // "x"
    {Frame::Polynomial, 0, -30, 30, 1, square, {}},        // "x^2"
    {Frame::Polynomial, 0, -30, 30, 1, cube, {}},          // "x^3"
    {Frame::Trig, 1, -7, 7, 0.01, sine, {}},               // "sin"
    {Frame::Trig, 1, -7, 7, 0.01, cosine, {}},             // "cos"
    {Frame::Trig, 5, -7, 7, 0.001, tangent, tanLabels},    // "tan"
    {Frame::Polynomial, 0, 0.0001, 30, 1, logarithm, {}},  // "log"
    {Frame::Random, 0, -30, 30, 1, randomValue, {}},       // "Rnd"
    {Frame::Trig, 1, -7, 7, 0.01, arcTangent, {}},         // "アークtan"
    {Frame::Trig, 1, -7, 7, 0.01, exponential, {}},        // "e^x"
    {Frame::Trig, 1, -7, 7, 0.01, sign, sgnLabels},        // "sgn"
    {Frame::Trig, 1, 0, 7, 0.01, squareRoot, {}},          // "√"
}};

}  // namespace

const Preset &preset(PresetId id) { return presets.at(static_cast<size_t>(id)); }

}  // namespace gallery
