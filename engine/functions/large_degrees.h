// SPDX-License-Identifier: MIT
// Tails of the t, chi-square and F distributions for degrees of freedom past
// the reach of the finite sums, at a cost that does not grow with the degrees.
#pragma once

#include <cstdint>

namespace qv {

// The finite sums serve up to this many degrees of freedom; past it they
// would run millions of steps, and these routines take over.
constexpr int64_t kLargestSummedDegrees = 10000;

// P(X <= x) and P(X >= x); the smaller of the two is computed directly and
// the other is its complement.
struct Tails {
    long double lower;
    long double upper;
};

// ln(1 + d) - d, without the cancellation of its two terms where d is
// small; 1 + d comes computed apart from the quantities d was formed from.
long double log1p_minus(long double d, long double one_plus_d);

// ln gamma(z) - ((z - 1/2) ln z - z + ln(2 pi) / 2), for z > 0.
long double stirling_remainder(long double z);

// x^p y^q / B(p, q), with x = x0 (1 + d), y = y0 (1 + e), x0 = p / (p + q)
// and y0 = q / (p + q): no difference of large logarithms, however large
// p and q are.
long double beta_scale(long double p, long double q, long double d, long double one_plus_d,
                       long double e, long double one_plus_e);

// Student's t with k degrees of freedom, k in the thousands at least: its
// density integrated numerically.
Tails t_tails_large(int64_t k, long double t);

// Chi-square with k degrees of freedom, k in the thousands at least: its
// density integrated numerically in standard units.
Tails chi_square_tails_large(int64_t k, long double x);

// F with m and n degrees of freedom, f >= 0: series over the smaller count
// when one is at most 10,000 (and the other in the thousands at least), the
// density integrated numerically when both are larger.
Tails f_tails_large(int64_t m, int64_t n, long double f);

}  // namespace qv
