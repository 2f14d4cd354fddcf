// SPDX-License-Identifier: MIT
// Turns per-call times into the ratios the engine's speed goals are stated in.
#pragma once

#include <string>
#include <vector>

namespace qv::bench {

// The flat entry, text in every call, must beat muparser parsing every call by
// at least this factor on each text...
inline constexpr double kParseEachGoal = 40.0;
// ...and stay within this factor of muparser's parse-once evaluation, taken as
// the geometric mean over the texts.
inline constexpr double kParseOnceGoal = 2.2;

struct Timing {
    std::string text;
    double flat_ns;         // bQuorvex, text in every call
    double parse_each_ns;   // muparser, SetExpr + Eval per call
    double parse_once_ns;   // muparser, Eval per call of a parsed text
    double plain_ns = 0.0;  // the function written in C++ with the engine's own math
};

struct RatioRow {
    std::string text;
    double flat_ns, parse_each_ns, parse_once_ns, plain_ns;
    double vs_parse_each;  // parse_each_ns / flat_ns: how many times faster the flat entry is
    double vs_parse_once;  // flat_ns / parse_once_ns: how many times slower the flat entry is
    double vs_plain;       // flat_ns / plain_ns: what reading and checking cost over the math
};

struct RatioSummary {
    std::vector<RatioRow> rows;
    RatioRow geomean;  // each column's geometric mean; text is empty
    double lowest_vs_parse_each;
    std::string lowest_text;   // the text that decides the first goal
    bool parse_each_goal_met;  // every row at or above kParseEachGoal
    bool parse_once_goal_met;  // geomean.vs_parse_once at or below kParseOnceGoal
};

// NaN for an empty list or any value that is not positive: a ratio of times
// has no meaning then, and a NaN cannot pass a goal.
double geometric_mean(const std::vector<double> &values);
// The middle value (the mean of the two middle ones for an even count); NaN when empty.
double median(std::vector<double> values);

// timings must not be empty.
RatioSummary summarise(const std::vector<Timing> &timings);

// A Markdown table with one row per text and the geometric means, then one
// line per goal saying whether it is met.
std::string markdown(const RatioSummary &summary);

}  // namespace qv::bench
