// SPDX-License-Identifier: MIT
// The elementary functions through the evaluator, plus the handler contract
// called directly: status on success and on a domain error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "bessel_bounds.h"
#include "bessel_large_order.h"
#include "case_table.h"
#include "elementary.h"
#include "fpu.h"
#include "handler.h"
#include "library_bessel.h"
#include "math_error.h"

namespace qv {
namespace {

using test::Case;
using test::eval;
using test::expect_cases;
using test::Outcome;

constexpr double kPi = 3.141592653589793;
constexpr double kUlp = 1e-15;  // relative to values near 1

TEST(Elementary, Trigonometric) {
    const Case rows[] = {
        {"sin(0)", CALC_OK, 0},           {"sin(pi)", CALC_OK, 1.2246467991473532e-16},
        {"sin(pi/2)", CALC_OK, 1},        {"cos(pi)", CALC_OK, -1},
        {"tan(pi/4)", CALC_OK, 1, kUlp},  {"sin(1E+22)", CALC_OK, -0.8522008497671888},
        {"asin(1)", CALC_OK, kPi / 2},    {"asin(1.0000001)", CALC_ERR_CALL},
        {"asin(-1.5)", CALC_ERR_CALL},    {"acos(-1)", CALC_OK, kPi},
        {"acos(2)", CALC_ERR_CALL},       {"atan(1)*4", CALC_OK, kPi},
        {"atan2(1,0)", CALC_OK, kPi / 2}, {"atan2(0,-1)", CALC_OK, kPi},
        {"atan2(0,0)", CALC_OK, 0},       {"atan2(-1,-1)", CALC_OK, -3 * kPi / 4},
        {"deg(pi)", CALC_OK, 180},        {"grad(pi)", CALC_OK, 200},
        {"radd(180)", CALC_OK, kPi},      {"radg(200)", CALC_OK, kPi, 1e-15},
    };
    expect_cases(rows);
}

TEST(Elementary, HyperbolicAndInverse) {
    const Case rows[] = {
        {"sinh(1)", CALC_OK, 1.1752011936438014, kUlp},
        {"cosh(0)", CALC_OK, 1},
        {"tanh(1E+3)", CALC_OK, 1},
        {"sinh(1000)", CALC_ERR_OVERFLOW},
        {"cosh(-1000)", CALC_ERR_OVERFLOW},
        {"asinh(1)", CALC_OK, 0.881373587019543, kUlp},
        {"asinh(-1)+asinh(1)", CALC_OK, 0},
        {"asinh(0)", CALC_OK, 0},
        {"asinh(1E+300)", CALC_OK, 691.4686750787736, 1e-12},
        {"acosh(1)", CALC_OK, 0},
        {"acosh(0.5)", CALC_ERR_CALL},
        {"acosh(2)", CALC_OK, 1.3169578969248166, kUlp},
        {"atanh(0)", CALC_OK, 0},
        {"atanh(0.5)", CALC_OK, 0.5493061443340549, kUlp},
        {"atanh(1)", CALC_ERR_CALL},
        {"atanh(-1)", CALC_ERR_CALL},
    };
    expect_cases(rows);
}

TEST(Elementary, ExponentialAndLogarithms) {
    const Case rows[] = {
        {"exp(0)", CALC_OK, 1},
        {"exp(1)", CALC_OK, 2.718281828459045},
        {"exp(-1)", CALC_OK, 0.36787944117144233},
        {"exp(709)", CALC_OK, 8.218407461554972e307, 1e293},
        {"exp(1000)", CALC_ERR_OVERFLOW},
        {"exp(-1000)", CALC_OK, 0},
        {"exp(-745.2)", CALC_OK, 0},
        {"exp(maxval)", CALC_ERR_OVERFLOW},
        {"exp(-maxval)", CALC_OK, 0},
        {"ln(e)", CALC_OK, 1},
        {"ln(0)", CALC_ERR_CALL},
        {"ln(-1)", CALC_ERR_CALL},
        {"log(1000)", CALC_OK, 3},
        {"log(-1)", CALC_ERR_CALL},
        {"log(1E-300)", CALC_OK, -300},
        {"logxy(2,8)", CALC_OK, 3},
        {"logxy(1,8)", CALC_ERR_CALL},
        {"logxy(0,8)", CALC_ERR_CALL},
        {"logxy(2,0)", CALC_ERR_CALL},
        {"logxy(-2,8)", CALC_ERR_CALL},
    };
    expect_cases(rows);
}

// pow is the operator '^' under another spelling: the same domain, the same
// bits, the same range errors, whatever the pair.
TEST(Elementary, PowIsThePowerOperator) {
    const char *pairs[] = {"0,0",   "0,-1",  "0,0.5",    "-8,1/3",   "-2,3",    "-2,-3",
                           "2,0.5", "1.1,3", "1.1,7.25", "10,400",   "10,-400", "-0.5,1024",
                           "3,-0",  "-0,3",  "2,1023.5", "1E-300,2", "7,1/0"};
    for (const char *pair : pairs) {
        const std::string comma(pair);
        const std::string::size_type at = comma.find(',');
        const std::string call = "pow(" + comma + ")";
        const std::string power = "(" + comma.substr(0, at) + ")^(" + comma.substr(at + 1) + ")";
        const Outcome by_call = eval(call.c_str());
        const Outcome by_operator = eval(power.c_str());
        EXPECT_EQ(by_call.code, by_operator.code) << call;
        EXPECT_EQ(std::memcmp(&by_call.value, &by_operator.value, sizeof(double)), 0)
            << call << " = " << by_call.value << ", " << power << " = " << by_operator.value;
    }
}

TEST(Elementary, PowersAndRoots) {
    const Case rows[] = {
        {"sqrt(0)", CALC_OK, 0},
        {"sqrt(2)", CALC_OK, 1.4142135623730951},
        {"sqrt(-0.0001)", CALC_ERR_CALL},
        {"pow(0,0)", CALC_ERR_CALL},
        {"pow(0,-1)", CALC_ERR_CALL},
        {"pow(-8,1/3)", CALC_ERR_CALL},
        {"pow(-2,3)", CALC_OK, -8},
        {"pow(0,2)", CALC_OK, 0},
        {"pow(10,400)", CALC_ERR_OVERFLOW},
        {"pow(10,-400)", CALC_ERR_OVERFLOW},
        {"root(-8,3)", CALC_OK, -2, 1e-15},
        {"root(-16,4)", CALC_ERR_CALL},
        {"root(0,-2)", CALC_ERR_CALL},
        {"root(16,0)", CALC_ERR_CALL},
        {"root(16,2)", CALC_OK, 4},
        {"root(-32,2.5)", CALC_OK, -4, 1e-15},
        {"root(0,2)", CALC_OK, 0},
        {"root(10,-1)", CALC_OK, 0.1},
        {"hypot(3,4)", CALC_OK, 5},
        {"hypot(0,-5)", CALC_OK, 5},
        {"hypot(-5,0)", CALC_OK, 5},
        {"hypot(1E+200,1E+200)", CALC_OK, 1.4142135623730951e200, 1e185},
        {"hypot(0,0)", CALC_OK, 0},
        {"hypot(maxval,maxval)", CALC_ERR_OVERFLOW},
        {"root(1E-300,0.1)", CALC_ERR_OVERFLOW},
        {"root(-1E-300,0.1)", CALC_ERR_OVERFLOW},
        {"root(1E+300,0.1)", CALC_ERR_OVERFLOW},
        {"root(1E-300,-0.1)", CALC_ERR_OVERFLOW},
        // The sign of a zero shows in the angle of atan2: -0.0 keeps it through root(x, 1).
        {"atan2(root(-0.0,1),-1)", CALC_OK, -kPi},
        {"atan2(root(0,1),-1)", CALC_OK, kPi},
        {"atan2(root(-0.0,3),-1)", CALC_OK, kPi},
    };
    expect_cases(rows);
}

TEST(Elementary, RoundingSignAndParts) {
    const Case rows[] = {
        {"abs(-2.5)", CALC_OK, 2.5},     {"sgn(-3)", CALC_OK, -1},
        {"sgn(4)", CALC_OK, 1},          {"sgn(-0.0)", CALC_OK, 0},
        {"int(-2.5)", CALC_OK, -2},      {"fract(-2.5)", CALC_OK, -0.5},
        {"floor(-2.5)", CALC_OK, -3},    {"ceil(-2.5)", CALC_OK, -2},
        {"int(1E+300)", CALC_OK, 1e300}, {"fmod(7,0)", CALC_ERR_DIV_ZERO},
        {"fmod(-7,3)", CALC_OK, -1},     {"fmod(7.5,2)", CALC_OK, 1.5},
        {"max(2,2)", CALC_OK, 2},        {"min(2,2)", CALC_OK, 2},
        {"max(1,3)", CALC_OK, 3},        {"min(1,3)", CALC_OK, 1},
        {"max(-1,-3)", CALC_OK, -1},
    };
    expect_cases(rows);
}

TEST(Elementary, BinaryScaling) {
    const Case rows[] = {
        {"scale(3,2.9)", CALC_OK, 12},
        {"scale(1,-1)", CALC_OK, 0.5},
        {"scale(1,-2000)", CALC_ERR_OVERFLOW},
        {"scale(1,2000)", CALC_ERR_OVERFLOW},
        {"scale(1,4294967297)", CALC_OK, 2},
        {"scale(0,5000)", CALC_OK, 0},
        {"splmnt(8)", CALC_OK, 0.5},
        {"splexp(8)", CALC_OK, 4},
        {"splmnt(0)", CALC_OK, 0},
        {"splexp(0)", CALC_OK, 0},
        {"splmnt(-3)", CALC_OK, -0.75},
        {"splexp(-3)", CALC_OK, 2},
        {"splmnt(dminval)*scale(1,splexp(dminval))", CALC_OK, 5e-324},
    };
    expect_cases(rows);
}

TEST(Elementary, Bessel) {
    const Case rows[] = {
        {"bessel1(0,0)", CALC_OK, 1},
        {"bessel1(1,0)", CALC_OK, 0},
        {"bessel1(0,1)", CALC_OK, 0.7651976865579666, kUlp},
        {"bessel1(2.9,1)", CALC_OK, 0.11490348493190049, kUlp},
        {"bessel2(0,0)", CALC_ERR_CALL},
        {"bessel2(0,-1)", CALC_ERR_CALL},
        {"bessel2(0,1)", CALC_OK, 0.08825696421567697, kUlp},
        {"bessel2(1,1E-310)", CALC_ERR_OVERFLOW},
    };
    expect_cases(rows);
}

// The library's value, bit for bit up to kLargeBesselOrder; beyond it, where
// the value is our own, to within 1e-12 of it (1e-12 of the smallest normal
// double for the subnormal ones, which hold fewer digits).
void expect_as_library(long double got, double library, int n, double x) {
    if (!bessel_order_is_large(n)) {
        EXPECT_EQ(static_cast<double>(got), library) << n << ", " << x;
        return;
    }
    EXPECT_NEAR(static_cast<double>(got), library,
                1e-12 * std::fabs(library) + 1e-12 * 2.2250738585072014e-308)
        << n << ", " << x;
}

// Orders far beyond |x|: the handlers answer without the library's
// recurrence (one step per order, seconds near 2^31), and must answer as it
// does. Checked against the library itself at orders where it is quick, on
// both sides of the decision and with both signs of order and argument.
TEST(Elementary, BesselFarBeyondItsArgumentAnswersAsTheLibrary) {
    const int orders[] = {2, 3, 34, 35, 100, 171, 500, 1000, 3000, 3001, 4000, 20000, 100000};
    const double fractions[] = {1e-300, 1e-30, 1e-9, 1e-3, 0.05, 0.2, 0.5, 0.8, 0.95, 0.99, 1.5};
    int underflows = 0, overflows = 0;
    for (int order : orders) {
        for (double fraction : fractions) {
            for (int sign : {1, -1}) {
                int n = sign * order;
                for (double x : {order * fraction, -order * fraction}) {
                    double args[2] = {static_cast<double>(n), x};
                    start_range_check();
                    double j = jn(n, x);
                    bool j_range_error = range_error_since_start(j);
                    if (bessel1_underflows(n, x)) {
                        ++underflows;
                        EXPECT_TRUE(j == 0 && j_range_error)
                            << "jn(" << n << ", " << x << ") = " << j;
                    }
                    clear_math_error();
                    int32_t status = 0;
                    long double got = fn_bessel1(args, &status);
                    EXPECT_EQ(status, CALC_OK);
                    // Beyond kLargeBesselOrder a J that underflows to 0 reports
                    // a range error on both platforms, as glibc's does; MinGW's
                    // jn reports none below 2^-29.
                    const bool own_underflow = bessel_order_is_large(n) && got == 0 && x != 0;
#if defined(_WIN32)
                    const bool expected_range_error =
                        bessel_order_is_large(n) ? own_underflow : j_range_error;
#else
                    const bool expected_range_error = j_range_error;
                    if (bessel_order_is_large(n)) {
                        EXPECT_EQ(own_underflow, j_range_error) << n << ", " << x;
                    }
#endif
                    EXPECT_EQ(pending_math_error() != 0, expected_range_error) << n << ", " << x;
                    expect_as_library(got, j, n, x);
                    if (x <= 0)
                        continue;
                    start_range_check();
                    double y = yn(n, x);
                    if (bessel2_overflows(n, x)) {
                        ++overflows;
                        EXPECT_TRUE(std::isinf(y)) << "yn(" << n << ", " << x << ") = " << y;
                        EXPECT_TRUE(std::isinf(static_cast<double>(fn_bessel2(args, &status))));
                    } else {
                        expect_as_library(fn_bessel2(args, &status), y, n, x);
                    }
                }
            }
        }
    }
    // Most of the table lies beyond the edge, and the edge is close: at
    // these orders the library's own zero begins within e^-55 of the test's.
    EXPECT_GT(underflows, 100);
    EXPECT_GT(overflows, 50);
    clear_math_error();
}

// The largest orders, once 11 to 15 s each, now end at once with the
// library's code; a Bessel function that stays in range is still computed.
TEST(Elementary, BesselOfTheLargestOrders) {
    const Case rows[] = {
        {"bessel1(2147483647,1)", CALC_ERR_OVERFLOW},
        {"bessel1(-2147483647,1)", CALC_ERR_OVERFLOW},
        {"bessel1(2147483647,-1000000)", CALC_ERR_OVERFLOW},
        {"bessel1(2147483647,2000000000)", CALC_ERR_OVERFLOW},
        {"bessel2(2147483647,100000000)", CALC_ERR_OVERFLOW},
        {"bessel2(-2147483647,1)", CALC_ERR_OVERFLOW},
        // J_n(0) is exactly 0 for n > 0, and the library says so at once.
        {"bessel1(2147483647,0)", CALC_OK, 0},
        // Values from a 30-digit evaluation.
        {"bessel1(200,100)", CALC_OK, 2.0594424939411679e-41, 1e-54},
        {"bessel1(1000,900)", CALC_OK, 5.0841100850412998e-16, 1e-28},
        {"bessel2(1000,900)", CALC_OK, -1436445878009.4958, 1e-2},
    };
    expect_cases(rows);
}

TEST(ElementaryHandlers, ReportStatusAndReturnZeroOnDomainErrors) {
    struct Row {
        const char *name;
        Handler handler;
        double a, b;
        int32_t status;
    };
    const Row rows[] = {
        {"sqrt", fn_sqrt, -1, 0, CALC_ERR_CALL},    {"ln", fn_ln, 0, 0, CALC_ERR_CALL},
        {"log", fn_log, -1, 0, CALC_ERR_CALL},      {"asin", fn_asin, 2, 0, CALC_ERR_CALL},
        {"acos", fn_acos, -2, 0, CALC_ERR_CALL},    {"acosh", fn_acosh, 0, 0, CALC_ERR_CALL},
        {"atanh", fn_atanh, 1, 0, CALC_ERR_CALL},   {"logxy", fn_logxy, 1, 8, CALC_ERR_CALL},
        {"root", fn_root, 16, 0, CALC_ERR_CALL},    {"pow", fn_pow, 0, 0, CALC_ERR_CALL},
        {"fmod", fn_fmod, 7, 0, CALC_ERR_DIV_ZERO}, {"bessel2", fn_bessel2, 0, 0, CALC_ERR_CALL},
        {"sqrt", fn_sqrt, 4, 0, CALC_OK},           {"fmod", fn_fmod, 7, 3, CALC_OK},
        {"exp", fn_exp, 1000, 0, CALC_OK},          {"hypot", fn_hypot, 3, 4, CALC_OK},
    };
    for (const Row &row : rows) {
        double args[2] = {row.a, row.b};
        int32_t status = 12345;
        long double value = row.handler(args, &status);
        EXPECT_EQ(status, row.status) << row.name << "(" << row.a << ", " << row.b << ")";
        if (row.status != CALC_OK) {
            EXPECT_EQ(value, 0.0L) << row.name;
        }
    }
}

TEST(Fpu, NeverReportsRangeErrors) {
    EXPECT_TRUE(std::isinf(fpu_exp(20000.0L)));
    EXPECT_TRUE(std::isinf(fpu_exp(1e300L)));
    EXPECT_EQ(fpu_exp(-1e300L), 0.0L);
    EXPECT_TRUE(std::isnan(fpu_exp(NAN)));
    EXPECT_EQ(static_cast<double>(fpu_exp(1.0L)), 2.718281828459045);
    EXPECT_EQ(static_cast<double>(fpu_exp(-0.5L)), 0.6065306597126334);
    EXPECT_EQ(static_cast<double>(fpu_ln(2.0L)), 0.6931471805599453);
    EXPECT_EQ(static_cast<double>(fpu_log10(1e22L)), 22.0);
    EXPECT_EQ(static_cast<double>(fpu_sqrt(2.0L)), 1.4142135623730951);
    EXPECT_EQ(static_cast<double>(fpu_atan(1.0L) * 4), kPi);
    EXPECT_EQ(static_cast<double>(fpu_atan2(-1.0L, 0.0L)), -kPi / 2);
}

}  // namespace
}  // namespace qv
