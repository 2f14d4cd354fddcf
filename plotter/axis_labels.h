// SPDX-License-Identifier: MIT
// The texts of the axis labels, and the combo texts that choose them.
#pragma once

#include "plotter/sample_grid.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

namespace plotter {

// What a label combo chooses: MemoriCmb the ticks of the x axis, KoutenCmb
// the labels where a curve crosses the horizontal axis (which offers no None).
enum class AxisLabels { None, Numbers, MultiplesOfPi };

// The items of MemoriCmb ("なし", "数値", "π,2π,･･･") and of KoutenCmb (the
// last two) in the language of the windows.
QStringList tickLabelItems();
QStringList crossingLabelItems();
// What either combo's text chooses: an item's text as shown or as written in
// Japanese; any other text chooses none.
AxisLabels axisLabelsFromText(const QString &comboText);

// The multiple k (k != 0) of pi that x lies within half a sample step of.
std::optional<double> piMultipleNear(double x, const SampleGrid &grid);

// " 3.14 ", "-1 ": a blank before a non-negative number, one after every number.
QString numberLabel(double value);
// "π", "2π", "-π", "-3π".
QString piLabel(double k);

// The contrast of two colours as the ratio of their relative luminances
// (each + 0.05), from 1 (equal) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);
// A crossing label's colour: its curve's, darkened until it reads against
// the background at a contrast of at least 4.5:1.
QColor labelColor(const QColor &curve, const QColor &background);

}  // namespace plotter
