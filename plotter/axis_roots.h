// SPDX-License-Identifier: MIT
// Where a curve meets the horizontal axis, and where it only jumps across it.
//
// Between two neighbouring samples on opposite sides of the axis the curve
// either passes through it or breaks (a pole, a jump, a hole where the engine
// refuses x). Halving the stretch through the engine tells them apart: at a
// root |f| falls toward 0 as the stretch narrows, at a pole it grows and at a
// jump it stays. A curve that touches the axis without crossing it shows as a
// local minimum of |f| at a sample; a golden-section search between its
// neighbours tells a true touching zero (|f| down to rounding) from a curve
// that only comes near the axis. Samples exactly 0 side by side are a piece
// of the curve lying on the axis, which has no root label.
#pragma once

#include "plotter/sample_grid.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace plotter {

// The expression at one x between samples; nothing when the engine refuses it.
// These calls are not samples: a refusal only says "no root here".
using Evaluate = std::function<std::optional<double>(double x)>;

// The halvings allowed to one stretch; a double's resolution usually stops
// them sooner.
inline constexpr int maxHalvings = 60;
// A stretch holds a root when the curve has come this much closer to the
// axis than at the samples (a thousandth). A jump or a pole never does.
inline constexpr double rootFall = 1e-3;
// The engine calls allowed to the search at one local minimum of |f|: enough
// to narrow a sample step to a double's resolution.
inline constexpr int maxGoldenCalls = 80;
// A local minimum touches the axis when |f| there falls to this share of its
// larger neighbour's: rounding noise, as at sin(x)^2 at pi, not a gap such as
// the 0.001 of (x-2)^2+0.001.
inline constexpr double touchingFall = 1e-12;

// A stretch of x whose ends lie on opposite sides of the axis; its b end may
// be an exact zero found on the way.
class Bracket {
public:
    Bracket(double a, double fa, double b, double fb) : a_(a), fa_(fa), b_(b), fb_(fb) {}

    enum class Step { Halved, Resolution, Refused };
    Step halve(const Evaluate &evaluate);

    double a() const { return a_; }
    double b() const { return b_; }
    double nearestToAxis() const;  // the smaller |f| of the two ends, not counting a zero
    double bestX() const;          // the end nearest the axis, a zero first

private:
    double a_, fa_, b_, fb_;
    int halvings_ = 0;
};

enum class Crossing { Root, Break };

// Narrows the bracket until it shows a root (|f| down to rootFall of where it
// started) or a break (the resolution or the halving limit reached first, or
// the engine refusing a point).
Crossing classify(Bracket &bracket, const Evaluate &evaluate);

// A root, labelled at one sample.
struct Root {
    int64_t sample = 0;
    double sampleX = 0;              // the x of a root found without a sign change
    std::optional<Bracket> bracket;  // a sign change: the label shows its narrowed x
};

// The x a root's label shows: a sign change's bracket narrowed to the
// resolution of a double (or the halving limit), else its sample's x.
double labelX(Root &root, const Evaluate &evaluate);

struct AxisMeetings {
    std::vector<Root> roots;      // in sample order, at most one per sample
    std::vector<int64_t> breaks;  // n: the curve breaks between samples n and n + 1 (ascending)
};

// values[n] is the curve at grid sample n; a value that is not finite is a
// sample without a point. A minimum at the first or last sample is no root:
// the curve may go on falling beyond the surface.
AxisMeetings findAxisMeetings(std::span<const double> values, const SampleGrid &grid,
                              const Evaluate &evaluate);

}  // namespace plotter
