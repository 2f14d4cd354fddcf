// SPDX-License-Identifier: MIT
// Bessel functions of orders beyond kLargeBesselOrder, which the engine
// computes itself: against values from an exact recurrence, against the
// library where it is still quick enough for a test, against the functions'
// own identities at the largest orders, and the codes an evaluation gives.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

#include "bessel_large_order.h"
#include "case_table.h"
#include "elementary.h"
#include "handler.h"
#include "library_bessel.h"
#include "math_error.h"
#include "platform_trig.h"
#include "reference/large_order_bessel.h"

namespace qv {
namespace {

using test::Case;
using test::expect_cases;

constexpr long double kPi = 3.14159265358979323846264338328L;

struct Evaluated {
    long double value;
    int32_t status;
    bool range_error;
};

Evaluated call(Handler handler, int n, double x) {
    double args[2] = {static_cast<double>(n), x};
    clear_math_error();
    Evaluated out{};
    out.value = handler(args, &out.status);
    out.range_error = pending_math_error() != 0;
    clear_math_error();
    return out;
}

// Below the turning point J and Y have no zeros and the error is relative;
// above it, relative to the modulus sqrt(J^2 + Y^2), the envelope of both.
long double scale_of(long double value, const test::ReferenceBessel &row) {
    return row.x < std::fabs(static_cast<double>(row.n)) ? std::fabs(value)
                                                         : std::hypot(row.j, row.y);
}

// Each handler against the exact recurrence, at 1e-14: the engine reaches
// 1.2e-15 at the worst row, where the library itself is off by up to 3e-13.
// Where the value leaves the double range the codes must say so.
TEST(BesselLargeOrder, AgreesWithTheExactRecurrence) {
    int checked = 0, out_of_range = 0;
    for (const test::ReferenceBessel &row : test::kReferenceBessel) {
        Evaluated j = call(fn_bessel1, row.n, row.x);
        EXPECT_EQ(j.status, CALC_OK);
        if (std::fabs(row.j) < 0.5L * DBL_TRUE_MIN) {
            ++out_of_range;
            EXPECT_EQ(j.value, 0.0L) << row.n << ", " << row.x;
            EXPECT_TRUE(j.range_error) << row.n << ", " << row.x;
        } else {
            ++checked;
            EXPECT_FALSE(j.range_error) << row.n << ", " << row.x;
            EXPECT_NEAR(static_cast<double>(j.value), static_cast<double>(row.j),
                        static_cast<double>(1e-14L * scale_of(row.j, row) + 1e-14L * DBL_MIN))
                << "J " << row.n << ", " << row.x;
        }
        Evaluated y = call(fn_bessel2, row.n, row.x);
        EXPECT_EQ(y.status, CALC_OK);
        if (std::fabs(row.y) > DBL_MAX) {
            EXPECT_TRUE(std::isinf(static_cast<double>(y.value))) << row.n << ", " << row.x;
        } else {
            EXPECT_NEAR(static_cast<double>(y.value), static_cast<double>(row.y),
                        static_cast<double>(1e-14L * scale_of(row.y, row)))
                << "Y " << row.n << ", " << row.x;
        }
    }
    EXPECT_GT(checked, 90);
    EXPECT_GT(out_of_range, 0);
}

// At the largest orders, including 2^31 (written -2^31), against the leading
// terms at the turning point.
TEST(BesselLargeOrder, MatchesTheTurningPointAtTheLargestOrders) {
    for (const test::ReferenceBessel &row : test::kTurningPointBessel) {
        long double j = bessel1_large_order(row.n, row.x), y = bessel2_large_order(row.n, row.x);
        EXPECT_NEAR(static_cast<double>(j / row.j - 1), 0.0, 5e-14) << row.n;
        EXPECT_NEAR(static_cast<double>(y / row.y - 1), 0.0, 5e-14) << row.n;
    }
}

// The largest orders well above their turning point, where the phase
// w - n atan(w / n), some 2^32 radians, must hold 1e-14 of a radian; the
// order 2^31 is written -2^31, and the sign of Y is even in it.
TEST(BesselLargeOrder, KeepsThePhaseAtTheLargestOrders) {
    for (const test::ReferenceBessel &row : test::kOscillatingBessel) {
        const long double modulus = std::hypot(row.j, row.y);
        EXPECT_NEAR(static_cast<double>(bessel1_large_order(row.n, row.x)),
                    static_cast<double>(row.j), static_cast<double>(1e-14L * modulus))
            << row.n << ", " << row.x;
        EXPECT_NEAR(static_cast<double>(bessel2_large_order(row.n, row.x)),
                    static_cast<double>(row.y), static_cast<double>(1e-14L * modulus))
            << row.n << ", " << row.x;
    }
}

// The Wronskian J_{n+1} Y_n - J_n Y_{n+1} = 2 / (pi x) and the recurrence
// J_{n-1} + J_{n+1} = (2n / x) J_n tie neighbouring orders together, across
// the edges between the expansions and the Taylor steps. Swept across the
// turning point at orders up to 2^31 (n + 1 = 2^31 is written -2^31). The
// errors of the Taylor steps grow with the order, from 1e-15 at 10^4 to
// 1e-13 at 2^31.
TEST(BesselLargeOrder, KeepsTheWronskianAndTheRecurrence) {
    struct Order {
        int32_t n, next;
        double tolerance;
    };
    const Order orders[] = {
        {3001, 3002, 1e-14},
        {10001, 10002, 1e-14},
        {250000, 250001, 1e-14},
        {30000000, 30000001, 1e-13},
        {2147483646, 2147483647, 1e-12},
        {2147483647, INT32_MIN, 1e-12},
    };
    for (const Order &order : orders) {
        const long double n = order.n;
        const long double reach = 30 * std::cbrt(n);
        for (int i = -64; i <= 64; ++i) {
            const double x = static_cast<double>(n + reach * i / 64);
            const long double j0 = bessel1_large_order(order.n, x),
                              j1 = bessel1_large_order(order.next, x);
            const long double y0 = bessel2_large_order(order.n, x),
                              y1 = bessel2_large_order(order.next, x);
            // Below the turning point the two products nearly cancel: the
            // error is measured against their size.
            const long double wronskian = (j1 * y0 - j0 * y1) * kPi * x / 2;
            const long double size = (std::fabs(j1 * y0) + std::fabs(j0 * y1)) * kPi * x / 2;
            EXPECT_NEAR(static_cast<double>(wronskian), 1.0,
                        order.tolerance * static_cast<double>(size))
                << order.n << ", " << x;
            const long double below = bessel1_large_order(order.n - 1, x);
            const long double residual = below + j1 - 2 * n / x * j0;
            EXPECT_LE(static_cast<double>(std::fabs(residual)),
                      order.tolerance *
                          static_cast<double>(std::fabs(below) + std::fabs(j1) + 1e-300L))
                << order.n << ", " << x;
        }
    }
}

// Far beyond n^2, Hankel's expansion with mu = 4 n^2,
//     J = sqrt(2 / (pi x)) (P cos w - Q sin w),  Y = sqrt(2 / (pi x)) (P sin w + Q cos w),
//     w = x - n pi/2 - pi/4,  P = 1 - (mu-1)(mu-9) / (2 (8x)^2) + ...,  Q = (mu-1) / (8x) - ...,
// whose next terms are below 1e-20 here; the reference reduces x by the
// platform's sine and cosine, the engine with its own bits of 2/pi.
TEST(BesselLargeOrder, AgreesWithHankelsExpansionFarBeyondTheOrder) {
    for (int32_t n : {3001, 123457, -2147483647}) {
        for (double x : {1e15, 3.25e17, 1e22, 1e300}) {
            const long double order = std::fabs(static_cast<long double>(n));
            if (order * order * 1e5L > x)
                continue;
            const long double mu = 4 * order * order, e = 8 * static_cast<long double>(x);
            const long double p =
                1 - (mu - 1) * (mu - 9) / (2 * e * e) +
                (mu - 1) * (mu - 9) * (mu - 25) * (mu - 49) / (24 * e * e * e * e);
            const long double q = (mu - 1) / e - (mu - 1) * (mu - 9) * (mu - 25) / (6 * e * e * e);
            // w = x - theta with theta = (order mod 4) pi/2 + pi/4.
            const long double theta =
                static_cast<long double>(static_cast<int64_t>(order) % 4) * kPi / 2 + kPi / 4;
            const long double sx = platform_sin(x), cx = platform_cos(x);
            const long double cw = cx * std::cos(theta) + sx * std::sin(theta);
            const long double sw = sx * std::cos(theta) - cx * std::sin(theta);
            const long double amplitude = std::sqrt(2 / (kPi * x));
            long double j = amplitude * (p * cw - q * sw), y = amplitude * (p * sw + q * cw);
            if (n < 0 && static_cast<int64_t>(order) % 2) {
                j = -j;
                y = -y;
            }
            EXPECT_NEAR(static_cast<double>(bessel1_large_order(n, x)), static_cast<double>(j),
                        static_cast<double>(1e-14L * amplitude))
                << n << ", " << x;
            EXPECT_NEAR(static_cast<double>(bessel2_large_order(n, x)), static_cast<double>(y),
                        static_cast<double>(1e-14L * amplitude))
                << n << ", " << x;
        }
    }
}

// A sweep through the orders above the threshold against the library's own
// jn and yn, from below the turning point to 50 times the order. glibc's
// recurrences are good to about 3e-13 here; MinGW's are its own.
TEST(BesselLargeOrder, AgreesWithTheLibraryWhereItIsQuickEnough) {
#if defined(_WIN32)
    constexpr double kTolerance = 1e-9;
#else
    constexpr double kTolerance = 1e-12;
#endif
    const int orders[] = {3001, 5000, 10001, 20000, 77777, 200000};
    const double offsets[] = {-40, -12, -9, -8, -5, -1, 0, 0.7, 3, 8, 8.5, 9.5, 20, 80};
    const double factors[] = {1.02, 1.2, 2, 7.5, 50};
    for (int n : orders) {
        std::vector<double> xs;
        for (double offset : offsets)
            xs.push_back(n + offset * std::cbrt(static_cast<double>(n)));
        for (double factor : factors)
            xs.push_back(n * factor + 0.125);
        for (double x : xs) {
            const double j = jn(n, x), y = yn(n, x);
            const long double modulus = std::hypot(j, y);
            const long double j_scale = x < n ? std::fabs(j) : modulus,
                              y_scale = x < n ? std::fabs(y) : modulus;
            EXPECT_NEAR(static_cast<double>(bessel1_large_order(n, x)), j,
                        kTolerance * static_cast<double>(j_scale))
                << n << ", " << x;
            EXPECT_NEAR(static_cast<double>(bessel2_large_order(n, x)), y,
                        kTolerance * static_cast<double>(y_scale))
                << n << ", " << x;
        }
    }
}

// J_-n = (-1)^n J_n, J_n(-x) = (-1)^n J_n(x) and Y_-n = (-1)^n Y_n; the
// order -2^31 is the even order 2^31.
TEST(BesselLargeOrder, ReflectsOrderAndArgument) {
    for (int32_t n : {3001, 10002, 2147483647}) {
        for (double x : {9000.5, 10001.0, 12345.678, 2147483000.0, 3e9}) {
            const long double j = bessel1_large_order(n, x), y = bessel2_large_order(n, x);
            const long double sign = n % 2 ? -1 : 1;
            EXPECT_EQ(bessel1_large_order(-n, x), sign * j) << n << ", " << x;
            EXPECT_EQ(bessel1_large_order(n, -x), sign * j) << n << ", " << x;
            EXPECT_EQ(bessel1_large_order(-n, -x), j) << n << ", " << x;
            EXPECT_EQ(bessel2_large_order(-n, x), sign * y) << n << ", " << x;
        }
    }
    for (double x : {2147483000.0, 2147483648.0, 3e9}) {
        EXPECT_EQ(bessel1_large_order(INT32_MIN, x), bessel1_large_order(INT32_MIN, -x)) << x;
        EXPECT_NE(bessel1_large_order(INT32_MIN, x), 0.0L) << x;
        EXPECT_TRUE(std::isfinite(bessel2_large_order(INT32_MIN, x))) << x;
    }
}

// Through the evaluator: an underflowing J gives the library's range error,
// an overflowing Y an infinite value; both become the overflow code. Zero,
// infinite and NaN arguments answer as the library's routines do.
TEST(BesselLargeOrder, GivesTheLibrarysCodes) {
    const Case rows[] = {
        {"bessel1(-2147483648,1)", CALC_ERR_OVERFLOW},
        {"bessel1(-2147483648,1E-300)", CALC_ERR_OVERFLOW},
        {"bessel2(-2147483648,1)", CALC_ERR_OVERFLOW},
        {"bessel2(-2147483647,2000000000)", CALC_ERR_OVERFLOW},
        {"bessel1(-2147483648,0)", CALC_OK, 0},
        {"bessel1(20000,0)", CALC_OK, 0},
        // Far beyond the order J^2 + Y^2 is about 2 / (pi x).
        {"bessel1(2147483647,1E+300)", CALC_OK, 0, 1e-150},
        {"bessel2(-2147483648,1E+300)", CALC_OK, 0, 1e-150},
        {"bessel1(2147483647,2147483647)", CALC_OK, 3.4670708392863751e-4, 1e-16},
    };
    expect_cases(rows);
    // A J that only just rounds to zero ends as the library's does.
    Evaluated tiny = call(fn_bessel1, 20000, 17760);
    EXPECT_EQ(tiny.value, 0.0L);
    EXPECT_TRUE(tiny.range_error);
    Evaluated subnormal = call(fn_bessel1, 20000, 17790);
    EXPECT_FALSE(subnormal.range_error);
    EXPECT_GT(subnormal.value, 0.0L);
    EXPECT_EQ(call(fn_bessel1, 20000, INFINITY).value, 0.0L);
    EXPECT_TRUE(std::isnan(call(fn_bessel1, 20000, NAN).value));
    EXPECT_EQ(call(fn_bessel2, 20000, INFINITY).value, 0.0L);
    EXPECT_TRUE(std::isnan(call(fn_bessel2, -20001, NAN).value));
}

}  // namespace
}  // namespace qv
