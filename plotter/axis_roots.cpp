// SPDX-License-Identifier: MIT
#include "plotter/axis_roots.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace plotter {

namespace {

// Which side of the axis a value lies on: -1, 0 or 1.
int side(double value) { return (value > 0) - (value < 0); }

bool opposite(double a, double b) { return side(a) * side(b) < 0; }

// The sample nearer the root of a bracket between samples n and n + 1; a root
// halfway between goes to the first.
int64_t nearerSample(Bracket &bracket, int64_t n, const SampleGrid &grid,
                     const Evaluate &evaluate) {
    const double middle = std::midpoint(grid.xAt(n), grid.xAt(n + 1));
    for (;;) {
        if (bracket.b() <= middle)
            return n;
        if (bracket.a() > middle)
            return n + 1;
        if (bracket.halve(evaluate) != Bracket::Step::Halved)
            return bracket.bestX() <= middle ? n : n + 1;
    }
}

// The golden ratio's smaller part: each step keeps this share of the stretch.
constexpr double goldenShare = 0.6180339887498949;

struct Least {
    double x, magnitude;
};

// The x of least |f| between a and b, where |f| at `at` is no larger than at
// either end, by golden sections through the engine; nothing when the engine
// refuses a point. Stops at the resolution of a double or after maxGoldenCalls.
std::optional<Least> leastMagnitude(double a, double b, Least best, const Evaluate &evaluate) {
    int calls = 0;
    const auto magnitudeAt = [&](double x) -> std::optional<double> {
        ++calls;
        const std::optional<double> f = evaluate(x);
        if (!f || !std::isfinite(*f))
            return std::nullopt;
        if (std::abs(*f) < best.magnitude)
            best = Least{x, std::abs(*f)};
        return std::abs(*f);
    };
    double c = b - goldenShare * (b - a), d = a + goldenShare * (b - a);
    std::optional<double> fc = magnitudeAt(c), fd = magnitudeAt(d);
    while (fc && fd && calls < maxGoldenCalls && best.magnitude > 0) {
        if (*fc < *fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - goldenShare * (b - a);
            if (!(c > a && c < d))
                break;
            fc = magnitudeAt(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + goldenShare * (b - a);
            if (!(d > c && d < b))
                break;
            fd = magnitudeAt(d);
        }
    }
    if (!fc || !fd)
        return std::nullopt;
    return best;
}

// A sample where |f| has a local minimum that stays on one side of the axis:
// no larger than at both neighbours, smaller than at the one before (so a
// flat bottom counts once), the neighbours on one side and the sample not on
// the other.
bool touchingCandidate(std::span<const double> values, int64_t n) {
    const double before = values[n - 1], here = values[n], after = values[n + 1];
    if (!std::isfinite(before) || !std::isfinite(here) || !std::isfinite(after))
        return false;
    if (side(before) == 0 || side(before) != side(after) || side(here) == -side(before))
        return false;
    return std::abs(here) < std::abs(before) && std::abs(here) <= std::abs(after);
}

}  // namespace

// ---- the bracket -------------------------------------------------------------

Bracket::Step Bracket::halve(const Evaluate &evaluate) {
    if (halvings_ >= maxHalvings)
        return Step::Resolution;
    const double m = std::midpoint(a_, b_);
    if (!(m > a_ && m < b_))
        return Step::Resolution;
    const std::optional<double> fm = evaluate(m);
    if (!fm || !std::isfinite(*fm))
        return Step::Refused;
    ++halvings_;
    // An exact zero becomes the b end and the halving goes on toward it: the
    // a end then shows whether |f| falls toward it, as at a root, or stays,
    // as at a jump that passes through 0 at one point (sgn at its step).
    if (side(*fm) == side(fa_)) {
        a_ = m;
        fa_ = *fm;
    } else {
        b_ = m;
        fb_ = *fm;
    }
    return Step::Halved;
}

double Bracket::nearestToAxis() const {
    return fb_ == 0 ? std::abs(fa_) : std::min(std::abs(fa_), std::abs(fb_));
}

double Bracket::bestX() const { return fb_ == 0 || std::abs(fb_) < std::abs(fa_) ? b_ : a_; }

Crossing classify(Bracket &bracket, const Evaluate &evaluate) {
    const double start = bracket.nearestToAxis();
    for (;;) {
        if (bracket.nearestToAxis() <= start * rootFall)
            return Crossing::Root;
        if (bracket.halve(evaluate) != Bracket::Step::Halved)
            break;
    }
    return bracket.nearestToAxis() <= start * rootFall ? Crossing::Root : Crossing::Break;
}

double labelX(Root &root, const Evaluate &evaluate) {
    if (!root.bracket)
        return root.sampleX;
    while (root.bracket->halve(evaluate) == Bracket::Step::Halved) {}
    return root.bracket->bestX();
}

// ---- the meetings of one curve -------------------------------------------------

AxisMeetings findAxisMeetings(std::span<const double> values, const SampleGrid &grid,
                              const Evaluate &evaluate) {
    AxisMeetings meetings;
    const auto count = static_cast<int64_t>(values.size());

    // Sign changes between neighbours: roots by gap, or breaks.
    std::vector<std::optional<Bracket>> rootAfter(values.size());
    for (int64_t n = 0; n + 1 < count; ++n) {
        const double here = values[n], next = values[n + 1];
        if (!std::isfinite(here) || !std::isfinite(next) || !opposite(here, next))
            continue;
        Bracket bracket(grid.xAt(n), here, grid.xAt(n + 1), next);
        if (classify(bracket, evaluate) == Crossing::Root)
            rootAfter[n] = bracket;
        else
            meetings.breaks.push_back(n);
    }

    std::vector<Root> roots;
    for (int64_t n = 1; n + 1 < count; ++n) {
        const double before = values[n - 1], here = values[n], after = values[n + 1];
        // A sample exactly on the axis between two on opposite sides: the
        // curve passes through it, unless it jumps there (sgn at its step).
        if (here == 0 && std::isfinite(before) && std::isfinite(after) && opposite(before, after)) {
            Bracket bracket(grid.xAt(n - 1), before, grid.xAt(n + 1), after);
            if (classify(bracket, evaluate) == Crossing::Root) {
                roots.push_back(Root{n, grid.xAt(n), std::nullopt});
            } else {
                meetings.breaks.push_back(n - 1);
                meetings.breaks.push_back(n);
            }
            continue;
        }
        // Two exact zeros side by side are a piece lying on the axis, and a
        // minimum that only comes near the axis is no root: it has to reach
        // 0 to within rounding, far below its neighbours.
        if (!touchingCandidate(values, n))
            continue;
        const std::optional<Least> least = leastMagnitude(
            grid.xAt(n - 1), grid.xAt(n + 1), Least{grid.xAt(n), std::abs(here)}, evaluate);
        const double scale = std::max(std::abs(before), std::abs(after));
        if (!least || !(least->magnitude <= touchingFall * scale))
            continue;
        const int64_t sample = grid.nearestSample(least->x).value_or(n);
        roots.push_back(Root{sample, least->x, std::nullopt});
    }
    std::sort(meetings.breaks.begin(), meetings.breaks.end());
    for (int64_t n = 0; n + 1 < count; ++n) {
        if (!rootAfter[n])
            continue;
        Bracket &bracket = *rootAfter[n];
        const int64_t sample = nearerSample(bracket, n, grid, evaluate);
        roots.push_back(Root{sample, grid.xAt(sample), bracket});
    }

    // Two roots can fall to one sample; it shows the first.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Root &a, const Root &b) { return a.sample < b.sample; });
    for (Root &root : roots)
        if (meetings.roots.empty() || meetings.roots.back().sample != root.sample)
            meetings.roots.push_back(std::move(root));
    return meetings;
}

}  // namespace plotter
