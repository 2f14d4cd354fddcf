// SPDX-License-Identifier: MIT
#include "ratio_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace qv::bench {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string format(const char *pattern, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

std::string ns_cell(double ns) { return format(ns < 100 ? "%.1f" : "%.0f", ns); }
std::string ratio_cell(double ratio) { return format(ratio < 10 ? "%.2f×" : "%.1f×", ratio); }

// Fails any goal when a column has no meaningful value.
bool at_least(double value, double goal) { return !std::isnan(value) && value >= goal; }
bool at_most(double value, double goal) { return !std::isnan(value) && value <= goal; }

}  // namespace

double geometric_mean(const std::vector<double> &values) {
    if (values.empty())
        return kNaN;
    // Logarithms keep the product of many ratios in range; the wider type keeps
    // the round trip through them from moving a mean off an exact bound.
    long double log_sum = 0.0L;
    for (double v : values) {
        if (!(v > 0.0) || std::isinf(v))
            return kNaN;
        log_sum += std::log(static_cast<long double>(v));
    }
    return static_cast<double>(std::exp(log_sum / static_cast<long double>(values.size())));
}

double median(std::vector<double> values) {
    if (values.empty())
        return kNaN;
    std::sort(values.begin(), values.end());
    std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

RatioSummary summarise(const std::vector<Timing> &timings) {
    RatioSummary summary{};
    std::vector<double> flat, each, once, plain, vs_each, vs_once, vs_plain;
    for (const Timing &t : timings) {
        RatioRow row{t.text,
                     t.flat_ns,
                     t.parse_each_ns,
                     t.parse_once_ns,
                     t.plain_ns,
                     t.parse_each_ns / t.flat_ns,
                     t.flat_ns / t.parse_once_ns,
                     t.flat_ns / t.plain_ns};
        summary.rows.push_back(row);
        flat.push_back(row.flat_ns);
        each.push_back(row.parse_each_ns);
        once.push_back(row.parse_once_ns);
        plain.push_back(row.plain_ns);
        vs_each.push_back(row.vs_parse_each);
        vs_once.push_back(row.vs_parse_once);
        vs_plain.push_back(row.vs_plain);
    }
    summary.geomean = {"",
                       geometric_mean(flat),
                       geometric_mean(each),
                       geometric_mean(once),
                       geometric_mean(plain),
                       geometric_mean(vs_each),
                       geometric_mean(vs_once),
                       geometric_mean(vs_plain)};

    summary.lowest_vs_parse_each = std::numeric_limits<double>::infinity();
    summary.parse_each_goal_met = !timings.empty();
    for (const RatioRow &row : summary.rows) {
        if (!at_least(row.vs_parse_each, kParseEachGoal))
            summary.parse_each_goal_met = false;
        // A NaN row is the lowest of all: it is the one to look at.
        if (std::isnan(row.vs_parse_each) || row.vs_parse_each < summary.lowest_vs_parse_each) {
            summary.lowest_vs_parse_each = row.vs_parse_each;
            summary.lowest_text = row.text;
            if (std::isnan(row.vs_parse_each))
                break;
        }
    }
    summary.parse_once_goal_met = at_most(summary.geomean.vs_parse_once, kParseOnceGoal);
    return summary;
}

std::string markdown(const RatioSummary &summary) {
    std::string out =
        "| text | bQuorvex ns/call | muparser parse+eval ns/call | muparser eval ns/call "
        "| bQuorvex vs parse+eval (faster by) | bQuorvex vs eval (slower by) "
        "| C++ with the engine's math ns/call | bQuorvex vs C++ (slower by) |\n"
        "|---|---:|---:|---:|---:|---:|---:|---:|\n";
    auto line = [&out](const std::string &label, const RatioRow &row) {
        out += "| " + label + " | " + ns_cell(row.flat_ns) + " | " + ns_cell(row.parse_each_ns) +
               " | " + ns_cell(row.parse_once_ns) + " | " + ratio_cell(row.vs_parse_each) + " | " +
               ratio_cell(row.vs_parse_once) + " | " + ns_cell(row.plain_ns) + " | " +
               ratio_cell(row.vs_plain) + " |\n";
    };
    for (const RatioRow &row : summary.rows)
        line("`" + row.text + "`", row);
    line("geometric mean", summary.geomean);

    out += "\nGoal 1, at least " + format("%.0f", kParseEachGoal) +
           "× faster than muparser parse+eval on every text: " +
           (summary.parse_each_goal_met ? "met" : "not met") + " (lowest " +
           ratio_cell(summary.lowest_vs_parse_each) + ", `" + summary.lowest_text + "`)\n";
    out +=
        "Goal 2, within " + format("%.1f", kParseOnceGoal) +
        "× of muparser eval, geometric mean: " + (summary.parse_once_goal_met ? "met" : "not met") +
        " (" + ratio_cell(summary.geomean.vs_parse_once) + ")\n";
    return out;
}

}  // namespace qv::bench
