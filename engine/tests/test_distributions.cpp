// SPDX-License-Identifier: MIT
// Gamma and the tails of the normal, t, chi-square and F distributions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>

#include "case_table.h"
#include "distributions.h"
#include "eval.h"
#include "handler.h"
#include "handler_call.h"
#include "large_degrees.h"

namespace qv {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kSqrtPi = 1.7724538509055160273;
constexpr double kMaxDegrees = 2147483647.0;

using test::Call;
using test::call;

struct Row {
    const char *text;
    Handler handler;
    std::initializer_list<double> args;
    int32_t code;
    double value;
    double tolerance;  // absolute; 0 asks for the exact value
};

void check(const Row &row) {
    Call got = call(row.handler, row.args);
    EXPECT_EQ(got.code, row.code) << row.text;
    if (row.code != CALC_OK) {
        EXPECT_EQ(got.value, 0.0) << row.text;
    } else if (row.tolerance == 0) {
        EXPECT_EQ(got.value, row.value) << row.text;
    } else {
        EXPECT_NEAR(got.value, row.value, row.tolerance) << row.text;
    }
}

TEST(Gamma, ValuesAndDomain) {
    const Row rows[] = {
        {"gamma(1)", fn_gamma, {1}, CALC_OK, 1, 1e-14},
        {"gamma(2)", fn_gamma, {2}, CALC_OK, 1, 1e-14},
        {"gamma(5)", fn_gamma, {5}, CALC_OK, 24, 24e-14},
        // Half-integers: sqrt(pi), sqrt(pi)/2, 3 sqrt(pi)/4.
        {"gamma(0.5)", fn_gamma, {0.5}, CALC_OK, kSqrtPi, 1e-14},
        {"gamma(1.5)", fn_gamma, {1.5}, CALC_OK, kSqrtPi / 2, 1e-14},
        {"gamma(2.5)", fn_gamma, {2.5}, CALC_OK, 3 * kSqrtPi / 4, 1e-14},
        {"gamma(8) needs no shift", fn_gamma, {8}, CALC_OK, 5040, 5040e-14},
        {"gamma(171) is 170!", fn_gamma, {171}, CALC_OK, 7.257415615307999e306, 7.26e294},
        {"gamma(1e-300) is about 1/x", fn_gamma, {1e-300}, CALC_OK, 1e300, 1e288},
        {"gamma(0)", fn_gamma, {0}, CALC_ERR_CALL, 0, 0},
        {"gamma(-0.0)", fn_gamma, {-0.0}, CALC_ERR_CALL, 0, 0},
        {"gamma(-2.5) is not reflected", fn_gamma, {-2.5}, CALC_ERR_CALL, 0, 0},
        {"gamma(NaN)", fn_gamma, {kNaN}, CALC_ERR_CALL, 0, 0},
    };
    for (const Row &row : rows)
        check(row);
    // Beyond about 171.6 the value leaves the double range.
    EXPECT_EQ(call(fn_gamma, {200}).value, kInf);
    EXPECT_EQ(call(fn_gamma, {200}).code, CALC_OK);
}

TEST(Gamma, RecurrenceAcrossTheShiftLimit) {
    // gamma(x + 1) = x gamma(x) on both sides of the point where shifting stops.
    for (double x : {0.1, 3.3, 6.9, 7.5, 7.999, 8.0, 8.5, 30.25}) {
        double here = call(fn_gamma, {x}).value;
        double next = call(fn_gamma, {x + 1}).value;
        EXPECT_NEAR(next / (x * here), 1.0, 1e-13) << x;
    }
}

TEST(Normal, TailsAndSeriesEnd) {
    const Row rows[] = {
        {"dnl(0)", fn_dnl, {0}, CALC_OK, 0.5, 0},
        {"dnl(1.96)", fn_dnl, {1.96}, CALC_OK, 0.9750021048517795, 1e-15},
        {"dnu(1.96)", fn_dnu, {1.96}, CALC_OK, 0.0249978951482204, 1e-15},
        {"dnl(1)", fn_dnl, {1}, CALC_OK, 0.8413447460685429, 1e-15},
        {"dnl(-3)", fn_dnl, {-3}, CALC_OK, 0.0013498980316301, 1e-15},
        // The big side is 1 exactly; the far side keeps its digits.
        {"dnl(20)", fn_dnl, {20}, CALC_OK, 1, 0},
        {"dnl(-20)", fn_dnl, {-20}, CALC_OK, 2.7536241186062337e-89, 1e-103},
        {"dnu(20)", fn_dnu, {20}, CALC_OK, 2.7536241186062337e-89, 1e-103},
        {"dnu(8)", fn_dnu, {8}, CALC_OK, 6.2209605742717841e-16, 1e-30},
        // The last tail above the double range, and one below it.
        {"dnu(38.4)", fn_dnu, {38.4}, CALC_OK, 6.601599854326768e-323, 5e-324},
        {"dnl(-38.6)", fn_dnl, {-38.6}, CALC_OK, 0, 0},
        // Further out the density itself underflows; still the limits.
        {"dnl(200)", fn_dnl, {200}, CALC_OK, 1, 0},
        {"dnl(-1e300)", fn_dnl, {-1e300}, CALC_OK, 0, 0},
        {"dnu(1e300)", fn_dnu, {1e300}, CALC_OK, 0, 0},
        {"dnl(inf)", fn_dnl, {kInf}, CALC_OK, 1, 0},
    };
    for (const Row &row : rows)
        check(row);
    EXPECT_TRUE(std::isnan(call(fn_dnl, {kNaN}).value));
    EXPECT_TRUE(std::isnan(call(fn_dnu, {kNaN}).value));
    for (double z : {0.1, 1.0, 1.96, 3.5, 6.0}) {
        EXPECT_NEAR(call(fn_dnl, {-z}).value + call(fn_dnl, {z}).value, 1.0, 1e-16) << z;
        EXPECT_NEAR(call(fn_dnu, {z}).value, call(fn_dnl, {-z}).value, 1e-16) << z;
    }
}

TEST(StudentT, ValuesAndDomain) {
    const Row rows[] = {
        {"dtl(1, 1) is Cauchy's 3/4", fn_dtl, {1, 1}, CALC_OK, 0.75, 1e-16},
        {"dtl(2, 0)", fn_dtl, {2, 0}, CALC_OK, 0.5, 0},
        {"dtl(1.9, 1) counts 1 degree", fn_dtl, {1.9, 1}, CALC_OK, 0.75, 1e-16},
        // Two degrees of freedom: (1 + t / sqrt(2 + t^2)) / 2.
        {"dtl(2, 1)", fn_dtl, {2, 1}, CALC_OK, (1 + 1 / std::sqrt(3.0)) / 2, 1e-16},
        {"dtl(2, -1)", fn_dtl, {2, -1}, CALC_OK, (1 - 1 / std::sqrt(3.0)) / 2, 1e-16},
        {"dtu(1, -1)", fn_dtu, {1, -1}, CALC_OK, 0.75, 1e-16},
        {"dtl(5, inf)", fn_dtl, {5, kInf}, CALC_OK, 1, 1e-16},
        {"dtl(4, -1e300)", fn_dtl, {4, -1e300}, CALC_OK, 0, 1e-16},
        {"dtl(0, 1)", fn_dtl, {0, 1}, CALC_ERR_CALL, 0, 0},
        {"dtu(0.9, 1)", fn_dtu, {0.9, 1}, CALC_ERR_CALL, 0, 0},
        {"dtl(-3, 1)", fn_dtl, {-3, 1}, CALC_ERR_CALL, 0, 0},
        // 2^32 degrees keep their low 32 bits, 0.
        {"dtl(4294967296, 1)", fn_dtl, {4294967296.0, 1}, CALC_ERR_CALL, 0, 0},
        {"dtl(NaN, 1)", fn_dtl, {kNaN, 1}, CALC_ERR_CALL, 0, 0},
    };
    for (const Row &row : rows)
        check(row);
}

TEST(ChiSquare, ValuesAndDomain) {
    const Row rows[] = {
        {"dcu(5, 0)", fn_dcu, {5, 0}, CALC_OK, 1, 1e-16},
        {"dcl(2, 0)", fn_dcl, {2, 0}, CALC_OK, 0, 0},
        {"dcu(1, 0)", fn_dcu, {1, 0}, CALC_OK, 1, 0},
        // One degree of freedom is the square of a normal variable.
        {"dcu(1, 1.96^2)", fn_dcu, {1, 1.96 * 1.96}, CALC_OK, 2 * 0.0249978951482204, 1e-15},
        // Four degrees: exp(-x/2) (1 + x/2).
        {"dcu(4, 3)", fn_dcu, {4, 3}, CALC_OK, std::exp(-1.5) * 2.5, 1e-16},
        // Three degrees: 2 dnu(sqrt x) + sqrt(2x/pi) exp(-x/2).
        {"dcu(3, 2)", fn_dcu, {3, 2}, CALC_OK, 0.5724067044708798, 1e-15},
        {"dcu(3, 1e5) underflows to the limit", fn_dcu, {3, 1e5}, CALC_OK, 0, 0},
        {"dcu(3, -1)", fn_dcu, {3, -1}, CALC_ERR_CALL, 0, 0},
        {"dcl(3, -1e-300)", fn_dcl, {3, -1e-300}, CALC_ERR_CALL, 0, 0},
        {"dcu(0, 1)", fn_dcu, {0, 1}, CALC_ERR_CALL, 0, 0},
        {"dcl(-1, 1)", fn_dcl, {-1, 1}, CALC_ERR_CALL, 0, 0},
        {"dcu(2, NaN)", fn_dcu, {2, kNaN}, CALC_ERR_CALL, 0, 0},
    };
    for (const Row &row : rows)
        check(row);
    for (double x : {0.0, 0.5, 3.0, 40.0, 1000.0})
        EXPECT_NEAR(call(fn_dcu, {2, x}).value, std::exp(-x / 2), 1e-16) << x;
}

TEST(FDistribution, ValuesAndDomain) {
    const Row rows[] = {
        {"dfu(1, 1, 1)", fn_dfu, {1, 1, 1}, CALC_OK, 0.5, 1e-16},
        {"dfu(2, 2, 1)", fn_dfu, {2, 2, 1}, CALC_OK, 0.5, 1e-16},
        // F(2, 2) has the upper tail 1 / (1 + f).
        {"dfu(2, 2, 99)", fn_dfu, {2, 2, 99}, CALC_OK, 0.01, 1e-16},
        {"dfu(3, 4, 0)", fn_dfu, {3, 4, 0}, CALC_OK, 1, 0},
        {"dfl(3, 4, 0)", fn_dfl, {3, 4, 0}, CALC_OK, 0, 0},
        {"dfu(3, 4, 1e300)", fn_dfu, {3, 4, 1e300}, CALC_OK, 0, 1e-16},
        {"dfl(4, 6, -1)", fn_dfl, {4, 6, -1}, CALC_ERR_CALL, 0, 0},
        {"dfu(4, 6, -1)", fn_dfu, {4, 6, -1}, CALC_ERR_CALL, 0, 0},
        {"dfu(0, 6, 1)", fn_dfu, {0, 6, 1}, CALC_ERR_CALL, 0, 0},
        {"dfl(4, 0.5, 1)", fn_dfl, {4, 0.5, 1}, CALC_ERR_CALL, 0, 0},
        {"dfu(4, 6, NaN)", fn_dfu, {4, 6, kNaN}, CALC_ERR_CALL, 0, 0},
    };
    for (const Row &row : rows)
        check(row);
}

// Every parity of the two degrees takes its own path through the sums.
TEST(FDistribution, TailsAddToOneAndMatchTheOtherFamilies) {
    for (int m : {1, 2, 3, 4, 7, 10}) {
        for (int n : {1, 2, 5, 6, 9}) {
            for (double f : {0.05, 0.7, 1.0, 2.5, 30.0}) {
                std::string where = "m=" + std::to_string(m) + " n=" + std::to_string(n) +
                                    " f=" + std::to_string(f);
                double lower = call(fn_dfl, {double(m), double(n), f}).value;
                double upper = call(fn_dfu, {double(m), double(n), f}).value;
                EXPECT_NEAR(lower + upper, 1.0, 1e-14) << where;
                EXPECT_GE(upper, 0.0) << where;
                EXPECT_LE(upper, 1.0) << where;
            }
        }
    }
    // T^2 with n degrees is F(1, n): P(|T| >= t) = P(F(1, n) >= t^2).
    for (int n : {1, 2, 3, 8, 15}) {
        for (double t : {0.3, 1.0, 2.228, 6.0}) {
            double two_sided = 2 * call(fn_dtu, {double(n), t}).value;
            EXPECT_NEAR(call(fn_dfu, {1, double(n), t * t}).value, two_sided, 1e-14)
                << "n=" << n << " t=" << t;
        }
    }
}

// Where a power in the F sums underflows (to zero, or to a subnormal that
// keeps only a few digits) while the tail itself is an ordinary number, the
// tail is a value with code 0; only a tail below the double range is a
// range error. The values are 40-digit quadratures of the density
// (reference/large_degree_tails.py).
TEST(FDistribution, TailsWithinTheDoubleRangeAreValues) {
    const test::Case rows[] = {
        {"dfu(3000,3000,1)", CALC_OK, 0.5, 1e-13},
        {"dfl(1000,5000,1)", CALC_OK, 0.50434337603149767, 1e-13},
        {"dfu(7329,3278,0.99927)", CALC_OK, 0.51131176067004676, 1e-13},
        {"dfl(6894,1371,1.139)", CALC_OK, 0.99888430453754225, 1e-13},
        {"dfu(9999,9998,0.97)", CALC_OK, 0.93609304207629866, 1e-13},
        // The sum of the other parity order, whose complement is all but 1.
        {"dfl(9998,601,100)", CALC_OK, 1, 1e-16},
        {"dfu(9998,601,3)", CALC_OK, 7.0568507888438665e-57, 7e-66},
        {"dfl(601,9998,1/3)", CALC_OK, 7.0568507888437894e-57, 7e-66},
        {"dfu(9998,9999,1.2)", CALC_OK, 4.1618470953076728e-20, 4e-29},
        // A subnormal power: a few of its digits once made the whole tail.
        {"dfu(2120,2110,1.003)", CALC_OK, 0.47255939487339828, 1e-13},
        // A subnormal tail is still a value.
        {"dfu(9998,9999,2.16)", CALC_OK, 5.9841931841153668e-317, 1e-322},
        // Below the double range: in the sum's last step, in its first power.
        {"dfu(9998,9999,2.5)", CALC_ERR_OVERFLOW},
        {"dfl(9999,9998,0.4)", CALC_ERR_OVERFLOW},
        {"dfu(9998,9999,50)", CALC_ERR_OVERFLOW},
    };
    test::expect_cases(rows);
}

// Random counts from 300 to 10,000, at points from the centre of each
// distribution far into both tails: never a range error, two probabilities
// that add to 1 within 1e-13, and, where the smaller count is even, the
// value of the bounded method's series, which sums other terms in another
// order.
TEST(FDistribution, RandomCountsFrom300To10000AreValues) {
    std::mt19937_64 random(20270102);
    std::uniform_int_distribution<int> count(300, 10000);
    std::uniform_real_distribution<double> units(-9.0, 9.0);
    int compared = 0;
    for (int i = 0; i < 600; ++i) {
        const int m = count(random);
        const int n = count(random);
        const double f = std::exp(units(random) * std::sqrt(2.0 / m + 2.0 / n));
        test::Outcome tails[2];
        for (int upper = 0; upper < 2; ++upper) {
            char text[80];
            std::snprintf(text, sizeof text, "%s(%d,%d,%.17g)", upper ? "dfu" : "dfl", m, n, f);
            tails[upper] = test::eval(text);
            ASSERT_EQ(tails[upper].code, CALC_OK) << text;
            // The sums of both odd counts are differences: a probability to
            // their rounding.
            EXPECT_GE(tails[upper].value, -1e-15) << text;
            EXPECT_LE(tails[upper].value, 1.0 + 1e-15) << text;
        }
        std::string where = std::to_string(m) + ", " + std::to_string(n) + ", " + std::to_string(f);
        EXPECT_NEAR(tails[0].value + tails[1].value, 1.0, 1e-13) << where;
        if (std::min(m, n) % 2 == 0) {
            Tails bounded = f_tails_large(m, n, f);
            EXPECT_NEAR(tails[0].value, static_cast<double>(bounded.lower), 1e-13) << where;
            EXPECT_NEAR(tails[1].value, static_cast<double>(bounded.upper), 1e-13) << where;
            ++compared;
        }
    }
    EXPECT_GT(compared, 200);
}

// The t and chi-square sums at random counts from 300 to 10,000, from the
// centre far into both tails (where the tails themselves fall below the
// double range, to 0): values, never a range error, and probabilities.
TEST(Distributions, RandomTAndChiSquareCountsFrom300To10000AreValues) {
    std::mt19937_64 random(20270103);
    std::uniform_int_distribution<int> count(300, 10000);
    std::uniform_real_distribution<double> units(-60.0, 60.0);
    for (int i = 0; i < 300; ++i) {
        const int k = count(random);
        const double s = units(random);
        const double x = std::max(0.0, k + s * std::sqrt(2.0 * k));
        char texts[4][80];
        std::snprintf(texts[0], sizeof texts[0], "dtl(%d,%.17g)", k, s);
        std::snprintf(texts[1], sizeof texts[1], "dtu(%d,%.17g)", k, s);
        std::snprintf(texts[2], sizeof texts[2], "dcl(%d,%.17g)", k, x);
        std::snprintf(texts[3], sizeof texts[3], "dcu(%d,%.17g)", k, x);
        for (const char *text : texts) {
            test::Outcome got = test::eval(text);
            ASSERT_EQ(got.code, CALC_OK) << text;
            EXPECT_GE(got.value, -1e-15) << text;
            EXPECT_LE(got.value, 1.0 + 1e-15) << text;
        }
    }
}

// Published critical values, as printed in the standard percentage-point
// tables of the t, chi-square and F distributions (e.g. Abramowitz and
// Stegun, Handbook of Mathematical Functions, ch. 26): the tail probability
// must cross p within half a unit of the last digit shown.
TEST(CriticalValues, MatchPublishedTables) {
    struct Critical {
        const char *text;
        Handler upper;
        std::initializer_list<double> degrees;
        double point;
        double half_unit;
        double p;
    };
    const Critical rows[] = {
        {"t 0.025, 10 df = 2.228", fn_dtu, {10}, 2.228, 5e-4, 0.025},
        {"t 0.025, 1 df = 12.706", fn_dtu, {1}, 12.706, 5e-4, 0.025},
        {"t 0.025, 2 df = 4.303", fn_dtu, {2}, 4.303, 5e-4, 0.025},
        {"t 0.05, 5 df = 2.015", fn_dtu, {5}, 2.015, 5e-4, 0.05},
        {"t 0.005, 30 df = 2.750", fn_dtu, {30}, 2.750, 5e-4, 0.005},
        {"chi2 0.05, 1 df = 3.841", fn_dcu, {1}, 3.841, 5e-4, 0.05},
        {"chi2 0.05, 2 df = 5.991", fn_dcu, {2}, 5.991, 5e-4, 0.05},
        {"chi2 0.05, 5 df = 11.070", fn_dcu, {5}, 11.070, 5e-4, 0.05},
        {"chi2 0.05, 10 df = 18.307", fn_dcu, {10}, 18.307, 5e-4, 0.05},
        {"chi2 0.01, 3 df = 11.345", fn_dcu, {3}, 11.345, 5e-4, 0.01},
        {"F 0.05; 5, 10 = 3.326", fn_dfu, {5, 10}, 3.326, 5e-4, 0.05},
        {"F 0.05; 1, 10 = 4.965", fn_dfu, {1, 10}, 4.965, 5e-4, 0.05},
        {"F 0.05; 2, 3 = 9.552", fn_dfu, {2, 3}, 9.552, 5e-4, 0.05},
        {"F 0.05; 4, 6 = 4.534", fn_dfu, {4, 6}, 4.534, 5e-4, 0.05},
        {"F 0.05; 3, 5 = 5.409", fn_dfu, {3, 5}, 5.409, 5e-4, 0.05},
        {"F 0.05; 10, 20 = 2.348", fn_dfu, {10, 20}, 2.348, 5e-4, 0.05},
        {"F 0.05; 1, 1 = 161.45", fn_dfu, {1, 1}, 161.45, 5e-3, 0.05},
    };
    for (const Critical &row : rows) {
        auto tail_at = [&](double point) {
            double args[kMaxArgs] = {};
            std::copy(row.degrees.begin(), row.degrees.end(), args);
            args[row.degrees.size()] = point;
            int32_t status = 0;
            double value = static_cast<double>(row.upper(args, &status));
            EXPECT_EQ(status, CALC_OK) << row.text;
            return value;
        };
        EXPECT_GT(tail_at(row.point - row.half_unit), row.p) << row.text;
        EXPECT_LT(tail_at(row.point + row.half_unit), row.p) << row.text;
    }
}

// Arguments no expression can produce, and extremes it can: a code and a
// value, never a crash or an endless sum.
TEST(Distributions, ExtremeArgumentsEndWithAProbabilityOrACode) {
    const Handler tails[] = {fn_dnl, fn_dnu, fn_dtl, fn_dtu, fn_dcl, fn_dcu, fn_dfl, fn_dfu};
    const double degrees[] = {1, 2, 3, 4, kNaN, kInf, 1e300, 4294967296.0, -1};
    const double extremes[] = {kNaN, kInf, -kInf, 1e300, -1e300, 0.0, -0.0, 5e-324, 1, 2, 3, 4};
    for (Handler tail : tails) {
        for (double a : degrees) {
            for (double b : degrees) {
                for (double f : extremes) {
                    // The value argument of dnl, dtl and dcl is the first or second.
                    for (std::initializer_list<double> args :
                         {std::initializer_list<double>{a, b, f}, {a, f, b}, {f, a, b}}) {
                        Call got = call(tail, args);
                        std::string where = std::to_string(args.begin()[0]) + ", " +
                                            std::to_string(args.begin()[1]) + ", " +
                                            std::to_string(args.begin()[2]);
                        EXPECT_TRUE(got.code == CALC_OK || got.code == CALC_ERR_CALL) << where;
                        if (got.code == CALC_OK && std::isfinite(got.value)) {
                            EXPECT_GE(got.value, -1e-15) << where;
                            EXPECT_LE(got.value, 1 + 1e-15) << where;
                        }
                    }
                }
            }
        }
    }
    for (double x : {kInf, 1e300, 171.7, 5e-324}) {
        Call got = call(fn_gamma, {x});
        EXPECT_EQ(got.code, CALC_OK) << x;
    }
}

// Random calls over every family, counts from 1 to past the sums and points
// from the centre to far beyond the double range of the tail: each tail is
// a probability, never below 0 nor above 1 (a difference of sums once gave
// -1e-16 far out), the two tails add up to 1, and the smaller of the two
// is never 0 where the other is clearly below 1.
TEST(Distributions, EveryTailIsAProbability) {
    std::mt19937_64 random(20270102);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    auto count = [&] {
        // Mostly the sums' counts, both parities; sometimes past them.
        double top = unit(random) < 0.9 ? 4.0 : 9.3;
        return std::floor(std::pow(10.0, unit(random) * top)) + 1;
    };
    auto spread = [&](double scale) { return scale * std::pow(10.0, unit(random) * 8 - 4); };
    struct Pair {
        const char *name;
        Handler lower, upper;
    };
    const Pair families[] = {{"normal", fn_dnl, fn_dnu},
                             {"t", fn_dtl, fn_dtu},
                             {"chi-square", fn_dcl, fn_dcu},
                             {"F", fn_dfl, fn_dfu}};
    int small_tails = 0;
    for (int i = 0; i < 6000; ++i) {
        const Pair &family = families[i % 4];
        double m = count();
        double n = count();
        double sign = unit(random) < 0.5 ? -1.0 : 1.0;
        double v = 0;
        switch (i % 4) {
        case 0:
            v = sign * unit(random) * 40;
            break;
        case 1:
            v = sign * spread(1.0);
            break;
        case 2:
            v = m * (unit(random) < 0.5 ? unit(random) : 1 + spread(1.0));
            break;
        default:
            v = std::exp(sign * unit(random) * 60);
            break;
        }
        auto tail = [&, arity = i % 4](Handler handler) {
            if (arity == 0)
                return call(handler, {v});
            if (arity == 3)
                return call(handler, {m, n, v});
            return call(handler, {m, v});
        };
        std::string where = std::string(family.name) + " at " + std::to_string(m) + ", " +
                            std::to_string(n) + ", " + std::to_string(v);
        Call lower = tail(family.lower);
        Call upper = tail(family.upper);
        ASSERT_EQ(lower.code, CALC_OK) << where;
        ASSERT_EQ(upper.code, CALC_OK) << where;
        EXPECT_GE(lower.value, 0.0) << where;
        EXPECT_LE(lower.value, 1.0) << where;
        EXPECT_GE(upper.value, 0.0) << where;
        EXPECT_LE(upper.value, 1.0) << where;
        EXPECT_NEAR(lower.value + upper.value, 1.0, 1e-13) << where;
        double small = std::min(lower.value, upper.value);
        double big = std::max(lower.value, upper.value);
        if (big < 1.0 - 1e-13) {
            EXPECT_GT(small, 0.0) << where;
        }
        small_tails += small < 1e-9;
    }
    // The sweep reaches far into the tails, where the faults were.
    EXPECT_GT(small_tails, 1000);
}

// The largest count of degrees of freedom ends near the limit laws (the
// values themselves are checked against references in test_large_degrees).
TEST(Distributions, LargestDegreesOfFreedomEndNearTheLimitLaws) {
    // t with infinitely many degrees is the normal distribution.
    EXPECT_NEAR(call(fn_dtl, {kMaxDegrees, 1}).value, 0.8413447460685429, 1e-9);
    EXPECT_NEAR(call(fn_dtu, {kMaxDegrees, 1e5}).value, 0, 1e-15);
    EXPECT_NEAR(call(fn_dcl, {kMaxDegrees, 1}).value, 0, 1e-15);
    EXPECT_NEAR(call(fn_dcu, {kMaxDegrees - 1, 1}).value, 1, 1e-15);
    EXPECT_NEAR(call(fn_dfu, {kMaxDegrees, kMaxDegrees, 1e-3}).value, 1, 1e-15);
}

TEST(DistributionsInExpressions, ThroughTheEvaluator) {
    const test::Case rows[] = {
        {"gamma(0.5)^2", CALC_OK, 3.141592653589793, 1e-14},
        {"gamma(200)", CALC_ERR_OVERFLOW, 0, 0},
        {"gamma(0)", CALC_ERR_CALL, 0, 0},
        {"gamma(-2.5)", CALC_ERR_CALL, 0, 0},
        {"dnl(-1.96)+dnl(1.96)", CALC_OK, 1, 1e-16},
        {"dnl(20)", CALC_OK, 1, 0},
        {"dtu(10, 2.228)", CALC_OK, 0.025, 1e-4},
        {"dtl(0, 1)", CALC_ERR_CALL, 0, 0},
        {"dcu(1, 3.841)", CALC_OK, 0.05, 1e-4},
        {"dcu(2, 3)-exp(-1.5)", CALC_OK, 0, 1e-16},
        {"dcu(3, -1)", CALC_ERR_CALL, 0, 0},
        {"dfl(3, 4, 2)+dfu(3, 4, 2)", CALC_OK, 1, 1e-15},
        {"dfl(4, 6, -1)", CALC_ERR_CALL, 0, 0},
        {"dfu(1, 1)", CALC_ERR_ARGS, 0, 0},
        {"dfu(2, 100, 1E+10)", CALC_ERR_OVERFLOW, 0, 0},
        {"dfl(100, 2, 1E-10)", CALC_ERR_OVERFLOW, 0, 0},
        {"dfu(2, 100, 1E+4)", CALC_OK, 6.921450685940711e-116, 1e-130},
    };
    test::expect_cases(rows);
}

}  // namespace
}  // namespace qv
