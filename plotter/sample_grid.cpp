// SPDX-License-Identifier: MIT
#include "plotter/sample_grid.h"

#include <algorithm>
#include <cmath>

namespace plotter {

namespace {

// Sample counts stay far inside 64 bits and inside what a run can hold.
constexpr double mostSamples = 1e9;

}  // namespace

SampleGrid SampleGrid::forPoints(double originIndex, double last, double mag, double xScale) {
    SampleGrid grid;
    grid.originIndex = originIndex;
    grid.mag = mag;
    grid.xScale = xScale;
    grid.stride = std::max(1.0, std::floor(1.0 / (maxSamplesPerColumn * xScale)));
    if (!(last >= 0) || !std::isfinite(originIndex))
        return grid;
    // The first point at or after 0 that is a whole number of strides from the origin.
    grid.first = originIndex - grid.stride * std::floor(originIndex / grid.stride);
    if (!(grid.first >= 0 && grid.first < grid.stride))
        grid.first = 0;  // rounding far away
    if (grid.first > last)
        return grid;
    grid.count = static_cast<int64_t>(
        std::min(std::floor((last - grid.first) / grid.stride) + 1, mostSamples));
    return grid;
}

std::optional<int64_t> SampleGrid::nearestSample(double x) const {
    if (count <= 0 || !(x >= xAt(0) && x <= xAt(count - 1)))
        return std::nullopt;
    // Inside the range the sample number is within 0 .. count - 1, so it fits.
    const double n = std::nearbyint((originIndex + x * mag - first) / stride);
    return static_cast<int64_t>(std::clamp(n, 0.0, static_cast<double>(count - 1)));
}

std::optional<int64_t> SampleGrid::originSample() const {
    const double n = (originIndex - first) / stride;
    if (count <= 0 || !(n >= 0 && n <= static_cast<double>(count - 1)) || n != std::floor(n))
        return std::nullopt;
    return static_cast<int64_t>(n);
}

}  // namespace plotter
