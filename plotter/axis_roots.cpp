// SPDX-License-Identifier: MIT
#include "plotter/axis_roots.h"

#include "ui/conversions.h"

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

// The samples of one run of zeros at the pattern: first .. last, and the one
// of smallest |f| (the first of equals).
struct ZeroRun {
    int64_t first, last, smallest;
};

std::vector<ZeroRun> zeroRuns(std::span<const double> values, const ZeroAtPattern &zero) {
    std::vector<ZeroRun> runs;
    const auto count = static_cast<int64_t>(values.size());
    for (int64_t n = 0; n < count; ++n) {
        if (!zero(values[n]))
            continue;
        ZeroRun run{n, n, n};
        while (run.last + 1 < count && zero(values[run.last + 1])) {
            ++run.last;
            if (std::abs(values[run.last]) < std::abs(values[run.smallest]))
                run.smallest = run.last;
        }
        runs.push_back(run);
        n = run.last;
    }
    return runs;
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

// ---- zero at the pattern -----------------------------------------------------

ZeroAtPattern::ZeroAtPattern(const QString &pattern)
    : pattern_(pattern), half_(0.5 * std::pow(10.0, -ui::patternDecimals(pattern))) {}

bool ZeroAtPattern::operator()(double value) const {
    // Well inside or outside half a unit the text is plain; near it, the
    // fixed-point text itself decides (it rounds the 15-digit decimal form).
    const double magnitude = std::abs(value);
    if (magnitude < half_ * 0.99)
        return true;
    if (!(magnitude <= half_ * 1.01))
        return false;  // also NaN
    return ui::formatFixed(value, pattern_) == pattern_;
}

// ---- the meetings of one curve -------------------------------------------------

AxisMeetings findAxisMeetings(std::span<const double> values, const SampleGrid &grid,
                              const QString &pattern, const Evaluate &evaluate) {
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

    // A run of zeros is one root, with the sign changes that touch it; its
    // label takes a touching sign change's narrowed x where one meets the
    // run's sample of smallest |f|.
    std::vector<Root> roots;
    for (const ZeroRun &run : zeroRuns(values, ZeroAtPattern(pattern))) {
        Root root{run.smallest, grid.xAt(run.smallest), std::nullopt};
        if (rootAfter[run.smallest])
            root.bracket = rootAfter[run.smallest];
        else if (run.smallest > 0 && rootAfter[run.smallest - 1])
            root.bracket = rootAfter[run.smallest - 1];
        for (int64_t n = std::max<int64_t>(run.first - 1, 0); n <= run.last; ++n)
            rootAfter[n].reset();
        roots.push_back(std::move(root));
    }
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
