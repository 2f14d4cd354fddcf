// SPDX-License-Identifier: MIT
// Where a run samples its expressions and puts their values. The plot
// numbers its sample points i = 0 .. last, point i at column i * xs with
// x = (i - ox0) / mag, and puts a value y at row oy - mag * y; a stretch
// below 1 puts several of them into one pixel column. Above a stretch of 1/4
// the run evaluates every point; below that every stride-th, counted from the
// one at x = 0, so that it evaluates about two per pixel column: a column's
// picture does not need a hundred engine calls (two keep a curve's peaks
// within a few hundredths of their height), and the origin's label needs
// that point.
#pragma once

#include <cstdint>
#include <optional>

namespace plotter {

inline constexpr double maxSamplesPerColumn = 2;

struct SampleGrid {
    double originIndex = 0;  // ox0, a whole number (of any size)
    double originRow = 0;    // oy, the row of y = 0
    double mag = 1;          // pixels per unit
    double xScale = 1;       // xs: columns per sample point
    double first = 0;        // the point of sample 0
    double stride = 1;       // points from one sample to the next, a whole number
    int64_t count = 0;       // samples 0 .. count - 1

    // The samples of points 0 .. last (any whole numbers; none when last < 0).
    static SampleGrid forPoints(double originIndex, double last, double mag, double xScale);

    double point(int64_t n) const { return first + static_cast<double>(n) * stride; }
    // The x of any point, between the samples' points.
    double xAtPoint(double point) const { return (point - originIndex) / mag; }
    double xAt(int64_t n) const { return xAtPoint(point(n)); }
    double columnAt(int64_t n) const { return point(n) * xScale; }
    // The column of any x, between the samples' columns.
    double columnOfX(double x) const { return (originIndex + x * mag) * xScale; }
    double step() const { return stride / mag; }  // in x, from one sample to the next
    // The row of a value, and the value at a row.
    double rowOf(double y) const { return originRow - mag * y; }
    double yAtRow(double row) const { return (originRow - row) / mag; }

    // The sample nearest x when x lies inside the sampled range.
    std::optional<int64_t> nearestSample(double x) const;
    // The sample at x = 0, when the origin is in the sampled range.
    std::optional<int64_t> originSample() const;
};

}  // namespace plotter
