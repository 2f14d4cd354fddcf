// SPDX-License-Identifier: MIT
// The tail that lies far from the centre, computed on its own: where a
// finite sum gives it as 1 minus a sum near 1, or as a difference of sums,
// a tail of 1e-12 keeps only a few of its digits, and these keep them all.
// Each is a series of positive terms or a continued fraction whose work
// does not grow with the degrees of freedom.
#pragma once

#include <cstdint>

namespace qv {

// Below this a tail from a finite sum's complement or difference is
// computed again on its own. The extended sums lose up to about 2e-16 over
// 10,000 degrees, so down to it they keep eleven digits, and every result
// above it stays as the sums give it. A power of two, so that the test of
// every tail from the sums loads it as a short constant.
constexpr long double kSmallTail = 0x1p-17L;

// From this far out the normal series gives the smaller tail as a
// difference near 0.5 and the fraction below takes over.
constexpr long double kFarNormal = 5.0L;

// P(Z >= z) for the standard normal Z, z >= kFarNormal.
long double normal_far_upper(long double z);

// P(X <= x) for X chi-square with k degrees of freedom, x below k.
long double chi_square_small_lower(int64_t k, long double x);

// P(T >= |t|) for Student's t with k degrees of freedom, t^2 > 3.
long double t_small_tail(int64_t k, long double t);

// P(F <= f) and P(F >= f) for F with m and n degrees of freedom, f > 0, on
// the side away from the centre.
long double f_small_lower(int64_t m, int64_t n, long double f);
long double f_small_upper(int64_t m, int64_t n, long double f);

}  // namespace qv
