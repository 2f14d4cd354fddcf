// SPDX-License-Identifier: MIT
// The x-axis ticks of one run. Number ticks stand every 1, 2 or 5 x 10^k
// units for any whole k (0.05, 0.1, 0.2, ... 1, 2, 5, 10, ...) and pi ticks
// every pi/2^j below pi and 1, 2, 5, 10, ... multiples above it: the
// smallest step whose labels, each centred under its tick's mark, leave room
// for each other at the current magnification and stretch.
#pragma once

#include "plotter/axis_labels.h"
#include "plotter/sample_grid.h"

#include <QString>
#include <cstdint>
#include <vector>

class QFontMetricsF;

namespace plotter {

struct Tick {
    double column;  // the whole pixel column of the tick's mark
    QString text;
};

// The ticks in the sampled range, left to right; never one at x = 0. Their
// labels keep `gap` pixels apart.
std::vector<Tick> ticksFor(const SampleGrid &grid, AxisLabels mode, const QFontMetricsF &metrics,
                           double gap = 0);

// The number steps tried, smallest first: ..., 0.1, 0.2, 0.5, 1, 2, 5, 10, ...
double nextTickStep(double step);

// The label of the tick at value (in tick units: of 1, or of pi) for a step
// of that size: " 0.5 ", "-3π/4", "2π".
QString tickLabel(AxisLabels mode, double value, double step);

// The decimals a number tick of this step is printed with: 0 from 1 up, 1
// for 0.5, 0.2 and 0.1, 2 for 0.05, ...
int tickDecimals(double step);

}  // namespace plotter
