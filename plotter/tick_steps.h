// SPDX-License-Identifier: MIT
// The x-axis ticks of one run. Integer ticks stand every 1, 2 or 5 x 10^k
// units and pi ticks every 1, 2, 5, 10, ... multiples of pi: the smallest
// step whose labels, each at the sample nearest its tick on the axis row,
// leave room for each other at the current magnification and stretch.
#pragma once

#include "plotter/axis_labels.h"
#include "plotter/sample_grid.h"

#include <QString>
#include <cstdint>
#include <vector>

class QFontMetricsF;

namespace plotter {

struct Tick {
    int64_t sample;
    QString text;
};

// The ticks in the sampled range, left to right; never one at x = 0.
std::vector<Tick> ticksFor(const SampleGrid &grid, TickLabels mode, const QFontMetricsF &metrics);

// The steps tried, smallest first: 1, 2, 5, 10, 20, 50, ...
double nextTickStep(double step);

}  // namespace plotter
