// SPDX-License-Identifier: MIT
// The texts whose evaluation speed we follow, and the sweep of x they run over.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "fpu.h"

namespace qv::bench {

struct BenchText {
    const char *key;       // short name for benchmark filters
    const char *quorvex;   // as the engine reads it
    const char *muparser;  // the same function in muparser's spelling
    double (*reference)(double x);
    // The same function as plain C++ over the engine's own math: the x87
    // routines where the engine uses them, the C library's elsewhere, each
    // function's value rounded to double as a handler's is. The floor for any
    // reading of the text.
    double (*engine_math)(double x);
};

// What a handler's extended result becomes.
inline double rounded(long double value) { return static_cast<double>(value); }

// From a single operator pair up to a mix of calls, roots and nesting, so that
// a change in per-call overhead and a change in per-token cost show apart.
inline constexpr BenchText kTexts[] = {
    {"linear", "2*x+1", "2*x+1", [](double x) { return 2 * x + 1; },
     [](double x) { return 2 * x + 1; }},
    {"sin", "sin(x)", "sin(x)", [](double x) { return std::sin(x); },
     [](double x) { return std::sin(x); }},
    {"cos2", "2*cos(x)", "2*cos(x)", [](double x) { return 2 * std::cos(x); },
     [](double x) { return 2 * std::cos(x); }},
    {"cubic", "x^3-2*x+1", "x^3-2*x+1", [](double x) { return std::pow(x, 3) - 2 * x + 1; },
     [](double x) { return std::pow(x, 3) - 2 * x + 1; }},
    {"mixed", "sqrt(abs(x))*exp(-x*x/8)+atan2(x,2)", "sqrt(abs(x))*exp(-x*x/8)+atan2(x,2)",
     [](double x) { return std::sqrt(std::fabs(x)) * std::exp(-x * x / 8) + std::atan2(x, 2); },
     [](double x) {
         return rounded(qv::fpu_sqrt(std::fabs(x))) * rounded(qv::fpu_exp(-x * x / 8)) +
                rounded(qv::fpu_atan2(x, 2));
     }},
};

inline constexpr std::size_t kSweepPoints = 2000;
inline constexpr double kSweepFrom = -20.0;
inline constexpr double kSweepTo = 20.0;

// Both ends included, as a plot samples them.
inline std::vector<double> sweep() {
    std::vector<double> xs(kSweepPoints);
    for (std::size_t i = 0; i < kSweepPoints; ++i)
        xs[i] = kSweepFrom + (kSweepTo - kSweepFrom) * static_cast<double>(i) /
                                 static_cast<double>(kSweepPoints - 1);
    return xs;
}

// The engine computes some functions in extended precision and rounds once, so
// it may differ from libm by an ulp; the cubic cancels near its roots. A wrong
// operator, precedence or function is off by far more than this.
inline bool close_enough(double got, double want) {
    return std::fabs(got - want) <= 1e-9 * (1.0 + std::fabs(want));
}

}  // namespace qv::bench
