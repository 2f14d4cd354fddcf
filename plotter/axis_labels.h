// Which sample of a curve carries which axis label. Every label belongs to
// one point of the axis (a crossing, an integer, a multiple of pi) and is
// placed once, at the sample nearest that point, so labels neither repeat at
// high magnification nor vanish between samples.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace plotter {

// KoutenCmb: how a crossing of the horizontal axis is labelled.
enum class CrossingLabels { None, Numbers, MultiplesOfPi };
// MemoriCmb: which ticks the x axis gets.
enum class TickLabels { None, Numbers, MultiplesOfPi };

CrossingLabels crossingLabelsFromText(const QString &comboText);
TickLabels tickLabelsFromText(const QString &comboText);

// Sample i (0 .. last) lies at x = (i - originIndex) / mag.
struct SampleGrid {
    double originIndex = 0;  // ox0, a whole number (of any size)
    double mag = 1;
    int64_t last = -1;

    double xAt(int64_t i) const { return (static_cast<double>(i) - originIndex) / mag; }
    // The sample nearest x when x lies inside the sampled range.
    std::optional<int64_t> nearestSample(double x) const;
};

// For each sample, the x of the crossing of the horizontal axis labelled
// there. A crossing is a sign change between neighbours, found by linear
// interpolation and given to the nearer of the two, or a sample whose value is
// exactly 0 (a run of zeros counts once, at its first sample).
std::vector<std::optional<double>> crossingsBySample(std::span<const double> values,
                                                     const SampleGrid &grid);

// The tick due at sample i: the integer (Numbers) or the multiple k of pi
// (MultiplesOfPi) whose nearest sample it is, never 0. Below one sample per
// unit several ticks share a sample; the one nearest the sample stands for them.
std::optional<double> tickAt(const SampleGrid &grid, int64_t i, TickLabels mode);

// The multiple k (k != 0) of pi that x lies within half a sample step of.
std::optional<double> piMultipleNear(double x, const SampleGrid &grid);

// " 3.14 ", "-1 ": a blank before a non-negative number, one after every number.
QString numberLabel(double value);
// "π", "2π", "-π", "-3π".
QString piLabel(double k);

}  // namespace plotter
