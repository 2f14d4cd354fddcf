// SPDX-License-Identifier: MIT
// The texts of the axis labels, and the combo texts that choose them.
#pragma once

#include "plotter/sample_grid.h"

#include <QString>
#include <optional>

namespace plotter {

// KoutenCmb: how a crossing of the horizontal axis is labelled.
enum class CrossingLabels { None, Numbers, MultiplesOfPi };
// MemoriCmb: which ticks the x axis gets.
enum class TickLabels { None, Numbers, MultiplesOfPi };

CrossingLabels crossingLabelsFromText(const QString &comboText);
TickLabels tickLabelsFromText(const QString &comboText);

// The multiple k (k != 0) of pi that x lies within half a sample step of.
std::optional<double> piMultipleNear(double x, const SampleGrid &grid);

// " 3.14 ", "-1 ": a blank before a non-negative number, one after every number.
QString numberLabel(double value);
// "π", "2π", "-π", "-3π".
QString piLabel(double k);

}  // namespace plotter
