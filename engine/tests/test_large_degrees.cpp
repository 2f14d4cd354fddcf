// SPDX-License-Identifier: MIT
// The t, chi-square and F tails past 10,000 degrees of freedom, where the
// finite sums give way to series over the smaller count and the quadrature.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

#include "case_table.h"
#include "distributions.h"
#include "eval.h"
#include "handler.h"
#include "handler_call.h"
#include "large_degrees.h"
#include "reference/large_degree_tails.h"

namespace qv {
namespace {

using test::Call;
using test::call;
using test::Family;
using test::ReferenceTail;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMaxDegrees = 2147483647.0;
// What the methods promise against the reference: an absolute error, and a
// relative one for tails above 1e-300.
constexpr double kAbsoluteError = 1e-13;
constexpr double kRelativeError = 1e-9;
constexpr double kSmallestRelativeTail = 1e-300;

struct TailPair {
    Handler lower;
    Handler upper;
};

TailPair handlers_of(Family family) {
    switch (family) {
    case Family::t:
        return {fn_dtl, fn_dtu};
    case Family::chi_square:
        return {fn_dcl, fn_dcu};
    case Family::normal:
        return {fn_dnl, fn_dnu};
    case Family::f:
        break;
    }
    return {fn_dfl, fn_dfu};
}

Call tail_at(Handler handler, Family family, const double *degrees, double point) {
    if (family == Family::f)
        return call(handler, {degrees[0], degrees[1], point});
    if (family == Family::normal)
        return call(handler, {point});
    return call(handler, {degrees[0], point});
}

std::string describe(const ReferenceTail &row) {
    const char *names[] = {"t", "chi-square", "F", "normal"};
    std::string text = names[static_cast<int>(row.family)];
    if (row.family != Family::normal)
        text += " degrees " + std::to_string(static_cast<int64_t>(row.degrees[0]));
    if (row.family == Family::f)
        text += ", " + std::to_string(static_cast<int64_t>(row.degrees[1]));
    char point[40];
    std::snprintf(point, sizeof point, " at %.17g", row.point);
    return text + point;
}

// The rows served by the bounded methods: a count past 10,000 (for F, one
// of the two, which includes one small count beside a large one).
bool past_the_sums(const ReferenceTail &row) {
    return row.degrees[0] > kLargestSummedDegrees || row.degrees[1] > kLargestSummedDegrees;
}

void expect_tail(double got, long double want, const std::string &where) {
    const double reference = static_cast<double>(want);
    EXPECT_NEAR(got, reference, kAbsoluteError) << where;
    if (reference > kSmallestRelativeTail) {
        EXPECT_NEAR(got / reference, 1.0, kRelativeError) << where << ": " << got;
    }
}

// Both tails of every reference row on one side of the switch to the
// bounded methods, each to both bounds, over more than at_least rows.
void check_both_tails(bool past_sums, int at_least) {
    int checked = 0;
    for (const ReferenceTail &row : test::kReferenceTails) {
        if (past_the_sums(row) != past_sums)
            continue;
        TailPair tails = handlers_of(row.family);
        Call lower = tail_at(tails.lower, row.family, row.degrees, row.point);
        Call upper = tail_at(tails.upper, row.family, row.degrees, row.point);
        ASSERT_EQ(lower.code, CALC_OK) << describe(row);
        ASSERT_EQ(upper.code, CALC_OK) << describe(row);
        expect_tail(lower.value, row.lower, describe(row) + ", lower");
        expect_tail(upper.value, row.upper, describe(row) + ", upper");
        ++checked;
    }
    EXPECT_GT(checked, at_least);
}

// The reference values come from a 40-digit quadrature of each density
// (reference/large_degree_tails.py), a method apart from the engine's. Both
// tails hold to both bounds, the smaller one down to 1e-300.
TEST(LargeDegrees, BothTailsMatchTheReference) { check_both_tails(true, 600); }

// The finite sums against the same reference, from 1 degree up to the
// switch, and the normal tails: both tails within both bounds. Where a sum
// would give the smaller tail as 1 minus a sum near 1, or as a difference of
// sums, a small tail is computed on its own, so the far rows (down to 1e-300
// and below) hold their digits too.
TEST(SummedDegrees, BothTailsMatchTheReference) { check_both_tails(false, 800); }

// Far out the smaller tail is computed directly rather than as 1 minus the
// other: it keeps its leading digits where the reference is itself exact.
TEST(LargeDegrees, SmallTailsKeepTheirDigits) {
    int checked = 0;
    for (const ReferenceTail &row : test::kReferenceTails) {
        long double small = std::min(row.lower, row.upper);
        if (!past_the_sums(row) || !(small > 1e-30L && small < 1e-3L))
            continue;
        TailPair tails = handlers_of(row.family);
        Handler direct = row.lower < row.upper ? tails.lower : tails.upper;
        double got = tail_at(direct, row.family, row.degrees, row.point).value;
        EXPECT_NEAR(got / static_cast<double>(small), 1.0, 1e-8) << describe(row);
        ++checked;
    }
    EXPECT_GT(checked, 50);
}

// Each family's lower tail, swept across the centre, never falls and stays
// a probability: a seam between two methods or two windows would show.
TEST(LargeDegrees, LowerTailsRiseSteadily) {
    struct Sweep {
        Family family;
        double degrees[2];
        double from, to;
    };
    const Sweep sweeps[] = {
        {Family::t, {10001, 0}, -7, 7},
        {Family::t, {kMaxDegrees, 0}, -7, 7},
        {Family::chi_square, {10001, 0}, 10001 - 1000, 10001 + 1000},
        {Family::chi_square, {kMaxDegrees, 0}, kMaxDegrees - 5e5, kMaxDegrees + 5e5},
        {Family::f, {kMaxDegrees, 1}, 0.05, 20},
        {Family::f, {3, kMaxDegrees}, 0.01, 6},
        {Family::f, {10001, 10001}, 0.9, 1.1},
        {Family::f, {kMaxDegrees, kMaxDegrees - 2}, 0.9995, 1.0005},
        // One count small: the series change sides at the mean, f = 1.
        {Family::f, {2440, 1635448409}, 0.9, 1.1},
        {Family::f, {1635448409, 2441}, 0.9, 1.1},
        {Family::f, {3, 10001}, 0.5, 1.5},
        {Family::f, {10001, 10000}, 0.95, 1.05},
    };
    constexpr int kSteps = 400;
    for (const Sweep &sweep : sweeps) {
        TailPair tails = handlers_of(sweep.family);
        double previous = 0;
        for (int i = 0; i <= kSteps; ++i) {
            double point = sweep.from + (sweep.to - sweep.from) * i / kSteps;
            Call lower = tail_at(tails.lower, sweep.family, sweep.degrees, point);
            Call upper = tail_at(tails.upper, sweep.family, sweep.degrees, point);
            std::string where = "degrees " + std::to_string(sweep.degrees[0]) + ", " +
                                std::to_string(sweep.degrees[1]) + " at " + std::to_string(point);
            EXPECT_GE(lower.value, previous - 1e-15) << where;
            EXPECT_GE(lower.value, 0.0) << where;
            EXPECT_LE(lower.value, 1.0) << where;
            EXPECT_NEAR(lower.value + upper.value, 1.0, 1e-15) << where;
            previous = lower.value;
        }
    }
}

// At the switch itself the two ways agree far inside the promise: the
// bounded methods run at 10,000 degrees (and fewer) beside the sums.
TEST(LargeDegrees, BoundedMethodsAgreeWithTheSumsAtTheSwitch) {
    for (int64_t k : {9999, 10000}) {
        double degrees = static_cast<double>(k);
        for (double t : {-4.0, -1.0, 0.0, 0.3, 2.0, 7.0}) {
            Tails bounded = t_tails_large(k, t);
            EXPECT_NEAR(static_cast<double>(bounded.lower), call(fn_dtl, {degrees, t}).value, 1e-13)
                << k << " " << t;
            EXPECT_NEAR(static_cast<double>(bounded.upper), call(fn_dtu, {degrees, t}).value, 1e-13)
                << k << " " << t;
        }
        for (double z : {-8.0, -3.0, -0.5, 0.0, 1.0, 4.0, 8.0}) {
            double x = degrees + z * std::sqrt(2 * degrees);
            Tails bounded = chi_square_tails_large(k, x);
            EXPECT_NEAR(static_cast<double>(bounded.upper), call(fn_dcu, {degrees, x}).value, 1e-13)
                << k << " " << x;
            EXPECT_NEAR(static_cast<double>(bounded.lower), call(fn_dcl, {degrees, x}).value, 1e-13)
                << k << " " << x;
        }
        // The F sums are compared where they hold: their power of cos^2
        // underflows (-10) for counts this large unless f is near 1, and with
        // both counts odd their alternating terms cost them some digits.
        for (int64_t other : {1, 2, 7, 500, 9998, 10000}) {
            for (double f : {0.2, 0.97, 0.999, 1.0, 1.01, 1.05, 3.0}) {
                Tails bounded = f_tails_large(k, other, f);
                for (bool upper : {false, true}) {
                    char text[80];
                    std::snprintf(text, sizeof text, "%s(%lld,%lld,%.17g)", upper ? "dfu" : "dfl",
                                  static_cast<long long>(k), static_cast<long long>(other), f);
                    test::Outcome sums = test::eval(text);
                    if (sums.code == CALC_ERR_OVERFLOW)
                        continue;
                    ASSERT_EQ(sums.code, CALC_OK) << text;
                    double tolerance = (k % 2 == 1 && other % 2 == 1) ? 1e-11 : 1e-12;
                    EXPECT_NEAR(static_cast<double>(upper ? bounded.upper : bounded.lower),
                                sums.value, tolerance)
                        << text;
                }
            }
        }
    }
}

// The relations between the families hold past the switch too.
TEST(LargeDegrees, FamiliesKeepTheirRelations) {
    for (double k : {10001.0, 123456789.0, kMaxDegrees}) {
        for (double t : {0.2, 1.0, 2.5}) {
            // T^2 is F(1, k), reached below its mean by another method (the
            // power series, against the quadrature); and the t distribution
            // is symmetric.
            double two_sided = 2 * call(fn_dtu, {k, t}).value;
            EXPECT_NEAR(call(fn_dfu, {1, k, t * t}).value, two_sided, kAbsoluteError)
                << k << " " << t;
            EXPECT_NEAR(call(fn_dtl, {k, -t}).value, call(fn_dtu, {k, t}).value, 1e-15) << k;
        }
        for (double f : {0.5, 0.99, 1.0, 1.5}) {
            // F(m, n) <= f exactly when F(n, m) >= 1/f.
            for (double other : {3.0, 20000.0, k}) {
                EXPECT_NEAR(call(fn_dfl, {k, other, f}).value,
                            call(fn_dfu, {other, k, 1 / f}).value, 1e-13)
                    << k << " " << other << " " << f;
            }
        }
    }
}

TEST(LargeDegrees, EndsAndNonNumbers) {
    struct Row {
        const char *text;
        Handler handler;
        std::initializer_list<double> args;
        double value;
    };
    const Row rows[] = {
        {"dtl(max, 0)", fn_dtl, {kMaxDegrees, 0}, 0.5},
        {"dtu(max, -0)", fn_dtu, {kMaxDegrees, -0.0}, 0.5},
        {"dtl(max, inf)", fn_dtl, {kMaxDegrees, kInf}, 1},
        {"dtl(max, -inf)", fn_dtl, {kMaxDegrees, -kInf}, 0},
        {"dtu(max, 1e300)", fn_dtu, {kMaxDegrees, 1e300}, 0},
        {"dtl(max, 5e-324)", fn_dtl, {kMaxDegrees, 5e-324}, 0.5},
        {"dcu(max, 0)", fn_dcu, {kMaxDegrees, 0}, 1},
        {"dcl(max, 0)", fn_dcl, {kMaxDegrees, 0}, 0},
        {"dcu(max, inf)", fn_dcu, {kMaxDegrees, kInf}, 0},
        {"dcu(10001, 1e300)", fn_dcu, {10001, 1e300}, 0},
        {"dfu(max, max, 0)", fn_dfu, {kMaxDegrees, kMaxDegrees, 0}, 1},
        {"dfl(max, max, 0)", fn_dfl, {kMaxDegrees, kMaxDegrees, 0}, 0},
        {"dfu(max, 1, 0)", fn_dfu, {kMaxDegrees, 1, 0}, 1},
        {"dfl(1, max, 0)", fn_dfl, {1, kMaxDegrees, 0}, 0},
        {"dfu(max, max, inf)", fn_dfu, {kMaxDegrees, kMaxDegrees, kInf}, 0},
        {"dfu(max, 3, inf)", fn_dfu, {kMaxDegrees, 3, kInf}, 0},
        {"dfl(max, max, inf)", fn_dfl, {kMaxDegrees, kMaxDegrees, kInf}, 1},
        {"dfu(max, max, 1e300)", fn_dfu, {kMaxDegrees, kMaxDegrees, 1e300}, 0},
        {"dfl(3, max, 5e-324)", fn_dfl, {3, kMaxDegrees, 5e-324}, 0},
        {"dfu(max, max, 5e-324)", fn_dfu, {kMaxDegrees, kMaxDegrees, 5e-324}, 1},
    };
    for (const Row &row : rows) {
        Call got = call(row.handler, row.args);
        EXPECT_EQ(got.code, CALC_OK) << row.text;
        EXPECT_NEAR(got.value, row.value, 1e-15) << row.text;
    }
    // A NaN point (only the t tails take one) stays NaN, for the caller's -10.
    EXPECT_TRUE(std::isnan(call(fn_dtl, {kMaxDegrees, kNaN}).value));
    EXPECT_TRUE(std::isnan(call(fn_dtu, {20000, kNaN}).value));
    // The domain tests still come first.
    EXPECT_EQ(call(fn_dcu, {kMaxDegrees, -1}).code, CALC_ERR_CALL);
    EXPECT_EQ(call(fn_dfu, {kMaxDegrees, kMaxDegrees, -1e-300}).code, CALC_ERR_CALL);
    EXPECT_EQ(call(fn_dfl, {kMaxDegrees, 0, 1}).code, CALC_ERR_CALL);
}

// Texts that once took seconds, or failed, each end quickly with a value.
TEST(LargeDegreesInExpressions, ThroughTheEvaluator) {
    const test::Case rows[] = {
        {"dtl(2147483647, 1)", CALC_OK, 0.8413447460122047, 1e-12},
        {"dtu(2147483647, 1.96)", CALC_OK, 0.024997895212781748, 1e-12},
        // The F tail near 0.01 where the sums' power underflowed to -10.
        {"dfu(2147483647, 2147483645, 1.0001)", CALC_OK, 0.010253727560256302, 1e-12},
        // Where the sums' exponential underflowed to 0.
        {"dcu(2147483645, 2147483645)", CALC_OK, 0.49999594174926064, 1e-12},
        {"dcl(2147483645, 2147483645)+dcu(2147483645, 2147483645)", CALC_OK, 1, 1e-15},
        {"{+,dfl(1000000000,2000000000,1),dfu(1000000000,2000000000,1)}", CALC_OK, 1, 1e-15},
        {"dfu(2147483647, 1, 1)", CALC_OK, 0.6826894920244095, 1e-12},
        {"dtl(4294967295+10002, 0)", CALC_OK, 0.5, 0},
    };
    test::expect_cases(rows);
}

}  // namespace
}  // namespace qv
