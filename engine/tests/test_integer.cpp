// SPDX-License-Identifier: MIT
// Factorials and counts, divisors, 32-bit bit tests and double-word channels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "case_table.h"
#include "eval.h"
#include "handler.h"
#include "integer.h"

namespace qv {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Call {
    int32_t code;
    long double value;
};

Call call(Handler handler, std::initializer_list<double> arguments) {
    double args[kMaxArgs] = {};
    std::copy(arguments.begin(), arguments.end(), args);
    int32_t status = 0;
    long double value = handler(args, &status);
    return {status, value};
}

struct Row {
    const char *text;
    Handler handler;
    std::initializer_list<double> args;
    int32_t code;
    long double value;
    long double relative = 0;  // 0: exact
};

void check(const Row &row) {
    Call got = call(row.handler, row.args);
    EXPECT_EQ(got.code, row.code) << row.text;
    if (row.relative == 0) {
        EXPECT_EQ(got.value, row.value) << row.text;
    } else {
        EXPECT_NEAR(static_cast<double>(got.value / row.value), 1.0,
                    static_cast<double>(row.relative))
            << row.text;
    }
}

TEST(Factorials, FactPermCmb) {
    const Row rows[] = {
        {"fact(0)", fn_fact, {0}, CALC_OK, 1},
        {"fact(5)", fn_fact, {5}, CALC_OK, 120},
        {"fact(5.9) truncates", fn_fact, {5.9}, CALC_OK, 120},
        {"fact(-0.9) truncates to 0", fn_fact, {-0.9}, CALC_OK, 1},
        // 20! < 2^64 is exact in the extended mantissa.
        {"fact(20)", fn_fact, {20}, CALC_OK, 2432902008176640000.0L},
        {"fact(170)", fn_fact, {170}, CALC_OK, 7.257415615307999e306L, 1e-15},
        {"fact(171)", fn_fact, {171}, CALC_ERR_CALL, 0},
        {"fact(-1)", fn_fact, {-1}, CALC_ERR_CALL, 0},
        {"fact(4294967301) wraps to 5", fn_fact, {4294967301.0}, CALC_OK, 120},
        {"fact(1e300) converts to 0", fn_fact, {1e300}, CALC_OK, 1},
        {"fact(NaN) converts to 0", fn_fact, {kNaN}, CALC_OK, 1},

        {"perm(5, 2)", fn_perm, {5, 2}, CALC_OK, 20},
        {"perm(5, 0)", fn_perm, {5, 0}, CALC_OK, 1},
        {"perm(5, 5)", fn_perm, {5, 5}, CALC_OK, 120},
        {"perm(10, 3)", fn_perm, {10, 3}, CALC_OK, 720},
        {"perm(170, 170)", fn_perm, {170, 170}, CALC_OK, 7.257415615307999e306L, 1e-15},
        {"perm(5, 6)", fn_perm, {5, 6}, CALC_ERR_CALL, 0},
        {"perm(5, -1)", fn_perm, {5, -1}, CALC_ERR_CALL, 0},
        {"perm(171, 1)", fn_perm, {171, 1}, CALC_ERR_CALL, 0},
        {"perm(-1, -1)", fn_perm, {-1, -1}, CALC_ERR_CALL, 0},
        {"perm(5, -2147483648)", fn_perm, {5, -2147483648.0}, CALC_ERR_CALL, 0},

        {"cmb(5, 2)", fn_cmb, {5, 2}, CALC_OK, 10},
        {"cmb(52, 5) poker hands", fn_cmb, {52, 5}, CALC_OK, 2598960, 1e-18},
        {"cmb(170, 85)", fn_cmb, {170, 85}, CALC_OK, 9.144841845131556e49L, 1e-15},
        {"cmb(170, 0)", fn_cmb, {170, 0}, CALC_OK, 1},
        {"cmb(5, 6)", fn_cmb, {5, 6}, CALC_ERR_CALL, 0},
        {"cmb(171, 1)", fn_cmb, {171, 1}, CALC_ERR_CALL, 0},
        {"cmb(5, -1)", fn_cmb, {5, -1}, CALC_ERR_CALL, 0},
        {"cmb(-2147483648, -2147483648)", fn_cmb, {-2147483648.0, -2147483648.0}, CALC_ERR_CALL, 0},
    };
    for (const Row &row : rows)
        check(row);
}

TEST(Factorials, CountsAgreeWithEachOther) {
    for (int k = 0; k <= 170; k += 17) {
        for (int r = 0; r <= k; r += 5) {
            long double c = call(fn_cmb, {double(k), double(r)}).value;
            EXPECT_NEAR(static_cast<double>(c / call(fn_cmb, {double(k), double(k - r)}).value),
                        1.0, 1e-15)
                << k << " " << r;
            long double p = call(fn_perm, {double(k), double(r)}).value;
            EXPECT_NEAR(static_cast<double>(p / (c * call(fn_fact, {double(r)}).value)), 1.0, 1e-15)
                << k << " " << r;
        }
    }
}

TEST(Divisors, GcmAndLcm) {
    const Row rows[] = {
        {"gcm(12, 18)", fn_gcm, {12, 18}, CALC_OK, 6},
        {"gcm(18, 12)", fn_gcm, {18, 12}, CALC_OK, 6},
        {"gcm(12.9, 18.2)", fn_gcm, {12.9, 18.2}, CALC_OK, 6},
        {"gcm(17, 5)", fn_gcm, {17, 5}, CALC_OK, 1},
        {"gcm(0.5, 3): the 0.5 counts as 0", fn_gcm, {0.5, 3}, CALC_OK, 3},
        {"gcm(4294967295, 4294967295)",
         fn_gcm,
         {4294967295.0, 4294967295.0},
         CALC_OK,
         4294967295.0L},
        {"gcm(0, 5)", fn_gcm, {0, 5}, CALC_ERR_CALL, 0},
        {"gcm(5, 0)", fn_gcm, {5, 0}, CALC_ERR_CALL, 0},
        {"gcm(4294967296, 2)", fn_gcm, {4294967296.0, 2}, CALC_ERR_CALL, 0},
        {"gcm(NaN, 2)", fn_gcm, {kNaN, 2}, CALC_ERR_CALL, 0},
        {"gcm(2, inf)", fn_gcm, {2, kInf}, CALC_ERR_CALL, 0},

        {"lcm(4, 6)", fn_lcm, {4, 6}, CALC_OK, 12},
        {"lcm(7, 1)", fn_lcm, {7, 1}, CALC_OK, 7},
        {"lcm(4294967295, 4294967294)",
         fn_lcm,
         {4294967295.0, 4294967294.0},
         CALC_OK,
         18446744060824649730.0L},
        {"lcm(-4, 6)", fn_lcm, {-4, 6}, CALC_ERR_CALL, 0},
        {"lcm(6, -1e300)", fn_lcm, {6, -1e300}, CALC_ERR_CALL, 0},
    };
    for (const Row &row : rows)
        check(row);
    // Both below 1: 0 / 0, reported by the caller as overflow.
    EXPECT_TRUE(std::isnan(call(fn_lcm, {0.5, 0.5}).value));
}

TEST(BitTests, NotMsbLsb) {
    const Row rows[] = {
        {"not(0)", fn_not, {0}, CALC_OK, 4294967295.0L},
        {"not(4294967295)", fn_not, {4294967295.0}, CALC_OK, 0},
        {"not(-1)", fn_not, {-1}, CALC_OK, 0},
        {"not(1)", fn_not, {1}, CALC_OK, 4294967294.0L},
        {"not(-2)", fn_not, {-2}, CALC_OK, 1},
        {"not(-2.9) truncates to -2", fn_not, {-2.9}, CALC_OK, 1},
        {"not(1e300) converts to 0", fn_not, {1e300}, CALC_OK, 4294967295.0L},
        {"msb(-1)", fn_msb, {-1}, CALC_OK, 1},
        {"msb(-2147483648)", fn_msb, {-2147483648.0}, CALC_OK, 1},
        {"msb(2147483647)", fn_msb, {2147483647.0}, CALC_OK, 0},
        {"msb(2147483648)", fn_msb, {2147483648.0}, CALC_OK, 1},
        {"msb(4294967296) wraps to 0", fn_msb, {4294967296.0}, CALC_OK, 0},
        {"msb(-0.5)", fn_msb, {-0.5}, CALC_OK, 0},
        {"lsb(3)", fn_lsb, {3}, CALC_OK, 1},
        {"lsb(-2)", fn_lsb, {-2}, CALC_OK, 0},
        {"lsb(-1)", fn_lsb, {-1}, CALC_OK, 1},
        {"lsb(4294967301)", fn_lsb, {4294967301.0}, CALC_OK, 1},
        {"lsb(NaN)", fn_lsb, {kNaN}, CALC_OK, 0},
    };
    for (const Row &row : rows)
        check(row);
}

// Packs four channels, most significant first, without clamping.
long double word(uint32_t c3, uint32_t c2, uint32_t c1, uint32_t c0) {
    return (c3 << 24) | (c2 << 16) | (c1 << 8) | c0;
}

TEST(DoubleWords, PackingAndChannelArithmetic) {
    const Row rows[] = {
        {"mkdw(255, 0, 128, 1)", fn_mkdw, {255, 0, 128, 1}, CALC_OK, 4278222849.0L},
        {"mkdw(300, -5, 1.9, 0) clamps", fn_mkdw, {300, -5, 1.9, 0}, CALC_OK, 4278190336.0L},
        {"mkdw(255.5, 254.9, 0.5, -0.5)",
         fn_mkdw,
         {255.5, 254.9, 0.5, -0.5},
         CALC_OK,
         word(255, 254, 0, 0)},
        {"mkdw(inf, -inf, NaN, 1e300)",
         fn_mkdw,
         {kInf, -kInf, kNaN, 1e300},
         CALC_OK,
         word(255, 0, 0, 255)},
        {"adddw saturates",
         fn_adddw,
         {double(word(0, 0, 200, 100)), double(word(0, 0, 100, 100))},
         CALC_OK,
         word(0, 0, 255, 200)},
        {"adddw(255.255.255.255, 1)", fn_adddw, {4294967295.0, 1}, CALC_OK, 4294967295.0L},
        {"subdw floors at 0",
         fn_subdw,
         {double(word(0, 0, 10, 10)), double(word(0, 0, 20, 5))},
         CALC_OK,
         word(0, 0, 0, 5)},
        {"subdw(0, -1)", fn_subdw, {0, -1}, CALC_OK, 0},
        {"subdw(-1, 0x01010101)",
         fn_subdw,
         {-1, double(word(1, 1, 1, 1))},
         CALC_OK,
         word(254, 254, 254, 254)},
        {"muldw saturates",
         fn_muldw,
         {double(word(0, 0, 16, 2)), double(word(0, 0, 16, 3))},
         CALC_OK,
         word(0, 0, 255, 6)},
        {"muldw by 0", fn_muldw, {4294967295.0, 0}, CALC_OK, 0},
        {"divdw",
         fn_divdw,
         {double(word(0, 0, 100, 7)), double(word(1, 1, 0, 2))},
         CALC_OK,
         word(0, 0, 255, 3)},
        {"divdw by 2: zero channels give 255",
         fn_divdw,
         {double(word(0, 0, 100, 7)), 2},
         CALC_OK,
         word(255, 255, 255, 3)},
        {"divdw(x, 0)", fn_divdw, {12345, 0}, CALC_OK, 4294967295.0L},
    };
    for (const Row &row : rows)
        check(row);
}

TEST(IntegerInExpressions, ThroughTheEvaluator) {
    const test::Case rows[] = {
        {"fact(170)", CALC_OK, 7.257415615307999e306},
        {"fact(171)", CALC_ERR_CALL, 0},
        {"cmb(5,2)*perm(5,2)", CALC_OK, 200},
        {"lcm(4294967295, 4294967294)", CALC_OK, 1.844674406082465e19},
        {"lcm(0.5, 0.5)", CALC_ERR_OVERFLOW, 0},
        {"gcm(0, 5)", CALC_ERR_CALL, 0},
        {"not(0)", CALC_OK, 4294967295.0},
        {"mkdw(255, 0, 128, 1)", CALC_OK, 4278222849.0},
        {"adddw(mkdw(0,0,200,100), mkdw(0,0,100,100)) - mkdw(0,0,255,200)", CALC_OK, 0},
        {"divdw(mkdw(0,0,100,7), 2) - mkdw(255,255,255,3)", CALC_OK, 0},
        {"mkdw(1,2,3)", CALC_ERR_ARGS, 0},
    };
    test::expect_cases(rows);
}

}  // namespace
}  // namespace qv
