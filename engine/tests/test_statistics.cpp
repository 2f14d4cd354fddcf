// SPDX-License-Identifier: MIT
// Statistics over the memory registers and the in-place linear-equation solver.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "eval.h"
#include "handler.h"
#include "statistics.h"

namespace qv {
namespace {

using Registers = std::array<double, 26>;

struct Call {
    int32_t code;
    long double value;
};

Call call_list(ListHandler handler, double *memory, double count) {
    CalcRequest request{};
    request.memory = memory;
    double args[1] = {count};
    int32_t status = 0;
    long double value = handler(&request, args, &status);
    return {status, value};
}

Registers registers_of(std::initializer_list<double> values) {
    Registers r{};
    std::copy(values.begin(), values.end(), r.begin());
    return r;
}

// A, B, C, D = 1, 2, 3, 4 and the rest 0.
Registers one_to_four() { return registers_of({1, 2, 3, 4}); }

struct StatisticRow {
    const char *text;  // what the row stands for, printed on failure
    ListHandler handler;
    Registers registers;
    double count;
    int32_t code;
    long double value;
};

TEST(Statistics, ValuesAndCounts) {
    Registers ramp{};
    for (int i = 0; i < 26; ++i)
        ramp[i] = i + 1;  // A = 1 ... Z = 26
    const StatisticRow rows[] = {
        {"sum(4) of 1,2,3,4", fn_sum, one_to_four(), 4, CALC_OK, 10},
        {"mean(4)", fn_mean, one_to_four(), 4, CALC_OK, 2.5},
        {"variance(4)", fn_variance, one_to_four(), 4, CALC_OK, 1.25},
        {"sd(4)", fn_sd, one_to_four(), 4, CALC_OK, std::sqrt(1.25L)},
        {"mean(1) is A", fn_mean, one_to_four(), 1, CALC_OK, 1},
        {"variance(1) is 0", fn_variance, one_to_four(), 1, CALC_OK, 0},
        {"sum(3.9) counts 3", fn_sum, one_to_four(), 3.9, CALC_OK, 6},
        {"sum(26) adds every register", fn_sum, ramp, 26, CALC_OK, 351},
        {"mean(26)", fn_mean, ramp, 26, CALC_OK, 13.5},
        // Population variance of 1..26: (26^2 - 1) / 12.
        {"variance(26) divides by n", fn_variance, ramp, 26, CALC_OK, 675.0L / 12},
        {"sum(0)", fn_sum, one_to_four(), 0, CALC_ERR_CALL, 0},
        {"sum(27)", fn_sum, one_to_four(), 27, CALC_ERR_CALL, 0},
        {"mean(-1)", fn_mean, one_to_four(), -1, CALC_ERR_CALL, 0},
        {"variance(0.5)", fn_variance, one_to_four(), 0.5, CALC_ERR_CALL, 0},
        {"sd(27)", fn_sd, one_to_four(), 27, CALC_ERR_CALL, 0},
        // 2^32 + 3 keeps its low 32 bits, 3.
        {"sum(4294967299)", fn_sum, one_to_four(), 4294967299.0, CALC_OK, 6},
        {"sum(NaN)", fn_sum, one_to_four(), std::nan(""), CALC_ERR_CALL, 0},
        {"sum(inf)", fn_sum, one_to_four(), INFINITY, CALC_ERR_CALL, 0},
        {"sum(1e300)", fn_sum, one_to_four(), 1e300, CALC_ERR_CALL, 0},
    };
    for (const StatisticRow &row : rows) {
        Registers r = row.registers;
        Call got = call_list(row.handler, r.data(), row.count);
        EXPECT_EQ(got.code, row.code) << row.text;
        EXPECT_NEAR(static_cast<double>(got.value), static_cast<double>(row.value),
                    1e-15 * std::fabs(static_cast<double>(row.value)))
            << row.text;
        EXPECT_EQ(r, row.registers) << row.text << ": registers changed";
    }
}

TEST(Statistics, SumsAreHeldInExtendedPrecision) {
    // 1e16 + 1 + 1 - 1e16 is 0 in double arithmetic, 2 in extended.
    Registers r = registers_of({1e16, 1, 1, -1e16});
    EXPECT_EQ(call_list(fn_sum, r.data(), 4).value, 2.0L);
    // Deviations around a large mean: a naive sum of squares cancels badly.
    Registers shifted = registers_of({1e9 + 1, 1e9 + 2, 1e9 + 3, 1e9 + 4});
    EXPECT_NEAR(static_cast<double>(call_list(fn_variance, shifted.data(), 4).value), 1.25, 1e-12);
}

TEST(Statistics, NoRegisterArrayIsACallError) {
    for (ListHandler handler : {fn_sum, fn_mean, fn_variance, fn_sd, fn_lequ}) {
        Call got = call_list(handler, nullptr, 3);
        EXPECT_EQ(got.code, CALC_ERR_CALL);
        EXPECT_EQ(got.value, 0.0L);
    }
}

// Solving in place: rows of n coefficients and a right-hand side.
class LinearEquations : public ::testing::Test {
protected:
    Registers r{};
    // Fills every register with a marker so that stray writes show.
    void SetUp() override {
        for (int i = 0; i < 26; ++i)
            r[i] = 1000 + i;
    }
    void set_system(std::initializer_list<double> augmented) {
        std::copy(augmented.begin(), augmented.end(), r.begin());
    }
    Call solve(double n) { return call_list(fn_lequ, r.data(), n); }
};

TEST_F(LinearEquations, TwoUnknownsReplaceTheRightHandSides) {
    set_system({2, 1, 5, 1, -1, 1});  // 2x + y = 5, x - y = 1
    Registers before = r;
    Call got = solve(2);
    EXPECT_EQ(got.code, CALC_OK);
    EXPECT_EQ(got.value, 1.0L);
    Registers want = before;
    want[2] = 2;  // C = x
    want[5] = 1;  // F = y
    EXPECT_EQ(r, want);
}

// Substitutes each solution back into the system it came from.
void expect_solves(const Registers &system, const Registers &solved, int n) {
    const int width = n + 1;
    for (int i = 0; i < n; ++i) {
        long double lhs = 0;
        for (int j = 0; j < n; ++j)
            lhs += static_cast<long double>(system[i * width + j]) * solved[j * width + n];
        EXPECT_NEAR(static_cast<double>(lhs), system[i * width + n], 1e-12) << "row " << i;
        for (int j = 0; j < n; ++j)
            EXPECT_EQ(solved[i * width + j], system[i * width + j]) << "coefficient changed";
    }
    for (int i = n * width; i < 26; ++i)
        EXPECT_EQ(solved[i], system[i]) << "register " << char('A' + i) << " changed";
}

TEST_F(LinearEquations, ThreeAndFourUnknownsSatisfyTheirEquations) {
    set_system({4, -2, 1, 11,    //
                -2, 4, -2, -16,  //
                1, -2, 4, 17});  // x = 1, y = -2, z = 3
    Registers system = r;
    ASSERT_EQ(solve(3).value, 1.0L);
    expect_solves(system, r, 3);
    EXPECT_NEAR(r[3], 1, 1e-14);
    EXPECT_NEAR(r[7], -2, 1e-14);
    EXPECT_NEAR(r[11], 3, 1e-14);

    SetUp();
    set_system({10, 1,  2,  3,  1,  //
                1,  12, -1, 2,  2,  //
                2,  -1, 9,  1,  3,  //
                3,  2,  1,  11, 4});
    system = r;
    ASSERT_EQ(solve(4.7).value, 1.0L);  // 4.7 counts as 4
    expect_solves(system, r, 4);
}

TEST_F(LinearEquations, ZeroPivotWritesNothing) {
    // Solvable only by exchanging the two equations, which is never tried.
    set_system({0, 1, 1, 1, 0, 1});
    Registers before = r;
    Call got = solve(2);
    EXPECT_EQ(got.code, CALC_OK);
    EXPECT_EQ(got.value, 0.0L);
    EXPECT_EQ(r, before);

    // A pivot that becomes zero only during elimination: rows 1 and 2 are equal.
    set_system({1, 2, 3, 4, 2, 4, 6, 8, 1, 1, 1, 1});
    before = r;
    EXPECT_EQ(solve(3).value, 0.0L);
    EXPECT_EQ(r, before);
}

TEST_F(LinearEquations, CountOutsideTwoToFour) {
    for (double n : {1.0, 5.0, 0.0, -2.0, 1.99, 1e300, static_cast<double>(NAN)}) {
        Registers before = r;
        Call got = solve(n);
        EXPECT_EQ(got.code, CALC_ERR_CALL) << n;
        EXPECT_EQ(r, before) << n;
    }
}

TEST_F(LinearEquations, OverflowingEliminationLeavesTheRegisters) {
    // A subnormal pivot: the divided row is infinite and the solution is lost.
    set_system({5e-324, 1, 1, 1, 1, 2});
    Registers before = r;
    Call got = solve(2);
    EXPECT_FALSE(std::isfinite(static_cast<double>(got.value)));
    EXPECT_EQ(r, before);
}

TEST(StatisticsInExpressions, ThroughTheEvaluator) {
    struct Row {
        const char *text;
        Registers registers;
        int32_t code;
        double value;
    };
    Registers huge = registers_of({1e308, 1e308});
    const Row rows[] = {
        {"mean(3)", registers_of({1, 2, 6}), CALC_OK, 3},
        {"SUM(2+2)", one_to_four(), CALC_OK, 10},
        {"sd(4)^2", one_to_four(), CALC_OK, 1.25},
        {"sum(0)", one_to_four(), CALC_ERR_CALL, 0},
        {"sum(2)", huge, CALC_ERR_OVERFLOW, 0},
        {"mean(2)", huge, CALC_OK, 1e308},  // extended precision does not overflow
        {"sum(1,2)", one_to_four(), CALC_ERR_ARGS, 0},
        {"lequ(5)", one_to_four(), CALC_ERR_CALL, 0},
    };
    for (const Row &row : rows) {
        Registers r = row.registers;
        test::Outcome got = test::eval(row.text, 0, 0, r.data());
        EXPECT_EQ(got.code, row.code) << row.text;
        EXPECT_NEAR(got.value, row.value, 1e-14 * std::fabs(row.value)) << row.text;
    }
    EXPECT_EQ(test::eval("sum(3)").code, CALC_ERR_CALL);
    EXPECT_EQ(test::eval("lequ(2)").code, CALC_ERR_CALL);
}

TEST(StatisticsInExpressions, LequWritesTheCallersRegisters) {
    Registers r = registers_of({2, 1, 5, 1, -1, 1});
    test::Outcome got = test::eval("lequ(2)", 0, 0, r.data());
    EXPECT_EQ(got.code, CALC_OK);
    EXPECT_EQ(got.value, 1.0);
    EXPECT_EQ(r[2], 2);
    EXPECT_EQ(r[5], 1);
    EXPECT_EQ(r[0], 2);
    EXPECT_EQ(r[4], -1);

    // An elimination that overflows is an error, and the system survives it.
    Registers tiny_pivot = registers_of({5e-324, 1, 1, 1, 1, 2});
    Registers before = tiny_pivot;
    EXPECT_EQ(test::eval("lequ(2)", 0, 0, tiny_pivot.data()).code, CALC_ERR_OVERFLOW);
    EXPECT_EQ(tiny_pivot, before);
}

}  // namespace
}  // namespace qv
