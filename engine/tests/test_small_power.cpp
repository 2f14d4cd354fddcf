// SPDX-License-Identifier: MIT
// Squares, cubes and fourth powers computed without pow must carry pow's
// bits exactly, and must leave to pow every case they cannot vouch for: a
// result near halfway between two doubles, and every power that could
// underflow or overflow.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "eval.h"
#include "small_power.h"

namespace qv {
namespace {

using test::same_bits;

// pow as the engine called it before: the bits every power must keep.
double library_pow(double base, double exponent) { return std::pow(base, exponent); }

TEST(SmallPower, CarriesPowsBitsOverTheWholeRange) {
    std::mt19937_64 random(20261224);
    std::uniform_real_distribution<double> significand(1.0, 2.0);
    std::uniform_int_distribution<int> binade(-270, 270);
    long taken = 0, tried = 0;
    for (double exponent : {2.0, 3.0, 4.0}) {
        for (int i = 0; i < 1000000; ++i) {
            double base = std::ldexp(significand(random), binade(random));
            if (i % 2)
                base = -base;
            double power = -1.0;
            ++tried;
            if (!small_whole_power(base, exponent, &power))
                continue;
            ++taken;
            ASSERT_TRUE(same_bits(power, library_pow(base, exponent)))
                << base << "^" << exponent << " gave " << power;
        }
    }
#if defined(__GLIBC__) && defined(__x86_64__)
    // Outside the range (a twentieth of the draws) and near halfway (an
    // eighth of the rest) pow is left to do it; everything else is taken.
    EXPECT_GT(taken, tried * 3 / 4);
#else
    EXPECT_EQ(taken, 0);
#endif
}

TEST(SmallPower, LeavesToPowWhatItCannotVouchFor) {
    const double kInf = std::numeric_limits<double>::infinity();
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double refused[][2] = {
        // a power that is or could be subnormal, zero or infinite
        {0.0, 2.0},
        {-0.0, 3.0},
        {std::nextafter(0x1p-255, 0.0), 4.0},
        {std::nextafter(0x1p255, kInf), 2.0},
        {1e300, 3.0},
        {-1e-300, 3.0},
        {4.9e-324, 2.0},
        {kInf, 2.0},
        {-kInf, 3.0},
        {kNaN, 2.0},
        // exponents it does not take
        {3.0, 5.0},
        {3.0, 1.0},
        {3.0, 2.5},
        {3.0, -2.0},
        {3.0, kNaN},
    };
    for (const auto &row : refused) {
        double power = 7.0;
        EXPECT_FALSE(small_whole_power(row[0], row[1], &power)) << row[0] << "^" << row[1];
        EXPECT_EQ(power, 7.0);
    }
}

// Through the entry, in every host environment the suite runs under: the
// results and codes of the powers, the domain tests and range errors
// included, are the library's, whichever path computed them.
TEST(SmallPower, TextsGivePowsResultsAndCodes) {
    const char *texts[] = {"x^2", "x^3", "x^4", "x^(1+1)", "{^,x,3}", "x^4*2-x^3+x^2"};
    const double xs[] = {1.5,
                         -1.1,
                         0.1,
                         3.0,
                         -20.0,
                         1e-300,
                         1e300,
                         0x1p-255,
                         0x1p255,
                         1e-80,
                         1e80,
                         0.0,
                         -0.0,
                         1.0000000000000002,
                         0.3333333333333333};
    for (const char *text : texts) {
        for (double x : xs) {
            const test::Outcome got = test::eval(text, x);
            const std::string t = text;
            errno = 0;
            double want;
            bool range_error = false;
            if (t == "x^4*2-x^3+x^2") {
                want = library_pow(x, 4) * 2 - library_pow(x, 3) + library_pow(x, 2);
            } else {
                const double exponent = t == "x^2" || t == "x^(1+1)" ? 2 : t == "x^4" ? 4 : 3;
                want = library_pow(x, exponent);
            }
            // The engine's range error: the library's ERANGE, or (where
            // the library sets no errno, as MinGW's) a power of a non-zero
            // base that underflowed to zero.
            range_error = errno == ERANGE || (want == 0.0 && x != 0.0);
            if (range_error || !std::isfinite(want)) {
                EXPECT_EQ(got.code, CALC_ERR_OVERFLOW) << text << " at " << x;
                continue;
            }
            EXPECT_EQ(got.code, CALC_OK) << text << " at " << x;
            EXPECT_TRUE(same_bits(got.value, want)) << text << " at " << x << ": " << got.value;
        }
    }
}

}  // namespace
}  // namespace qv
