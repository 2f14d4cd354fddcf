// SPDX-License-Identifier: MIT
// Tails of the t, chi-square and F distributions for many degrees of
// freedom. Two methods, each with a fixed bound on its work:
//
// - Gauss-Legendre quadrature of the density in standard units, where the
//   distribution is all but normal (t and chi-square with thousands of
//   degrees, F with both counts large): 8 panels of 8 nodes over the tail
//   beyond the point, out to where the density has fallen by e^-46.
// - For F with one count at most 10,000, the regularised incomplete beta
//   function I_x(s, l) with s the smaller parameter, by series of positive
//   terms over steps of s only (no more than about 1,000 of them), so that
//   nothing cancels however large l is: a power series below the mean, and
//   above it the sum of the steps by which the upper tail grows from
//   s = 0 or 1/2 (the latter Student's t tail, by the quadrature). Their
//   factor x^s (1-x)^l / B(s, l) is formed from ln(1 + d) - d and the
//   remainders of Stirling's series, never from differences of huge
//   logarithms.
// Everything is held in extended precision and computed without the math
// library, so no range error can be noted: a tail below the double range is
// simply 0.
#include "large_degrees.h"

#include <cmath>
#include <limits>

#include "fpu.h"

namespace qv {
namespace {

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
constexpr long double kTwoPi = 6.28318530717958647692528676655900577L;
constexpr long double kLogInverseSqrtTwoPi = -0.918938533204672741780329736405617640L;

// A term below this fraction of its sum no longer changes it.
constexpr long double kNegligible = 1e-21L;

// 1/3, 1/5, ..., 1/61: the divisors of the atanh series below.
constexpr int kOddReciprocals = 30;
constexpr auto kOneOverOdd = [] {
    struct Table {
        long double at[kOddReciprocals];
    } table{};
    for (int j = 0; j < kOddReciprocals; ++j)
        table.at[j] = 1.0L / (2 * j + 3);
    return table;
}();

}  // namespace

// ln(1 + d) - d. 1 + d comes computed apart, from the quantities d was
// formed from, so that it keeps its precision where d nears -1.
long double log1p_minus(long double d, long double one_plus_d) {
    if (!(std::fabs(d) < 0.5L))
        return fpu_ln(one_plus_d) - d;
    // ln(1 + d) = 2 atanh(u) with u = d / (2 + d), and 2u - d = -d u: the
    // leading term cancels exactly, whatever the size of d.
    long double u = d / (2.0L + d);
    long double u2 = u * u;
    long double power = u2 * u;
    long double series = 0.0L;
    for (int j = 0; j < kOddReciprocals; ++j) {
        long double term = power * kOneOverOdd.at[j];
        series += term;
        if (std::fabs(term) <= kNegligible * std::fabs(series))
            break;
        power *= u2;
    }
    return 2.0L * series - d * u;
}

// The coefficients 1/12, -1/360, ... of Stirling's series for ln gamma.
constexpr long double kStirling[] = {
    1.0L / 12,   -1.0L / 360,      1.0L / 1260, -1.0L / 1680,
    1.0L / 1188, -691.0L / 360360, 1.0L / 156,  -3617.0L / 122400,
};
// From here on the eight terms are exact to well below extended precision.
constexpr long double kStirlingFrom = 16.0L;

// ln gamma(z) - ((z - 1/2) ln z - z + ln(2 pi) / 2), for z > 0.
long double stirling_remainder(long double z) {
    long double w = z;
    long double product = 1.0L;
    while (w < kStirlingFrom) {
        product *= w;
        w += 1.0L;
    }
    long double inverse = 1.0L / w;
    long double inverse2 = inverse * inverse;
    long double series = 0.0L;
    for (int j = sizeof kStirling / sizeof kStirling[0] - 1; j >= 0; --j)
        series = series * inverse2 + kStirling[j];
    series *= inverse;
    if (w == z)
        return series;
    // ln gamma(z) = ln gamma(w) - ln(z (z + 1) ... (w - 1)).
    return series + (w - 0.5L) * fpu_ln(w) - (w - z) - (z - 0.5L) * fpu_ln(z) - fpu_ln(product);
}

// x^p y^q / B(p, q), with x = x0 (1 + d), y = y0 (1 + e), x0 = p / (p + q),
// y0 = q / (p + q). Since p d + q e = 0, the exponent is the sum of
// p (ln(1 + d) - d) and q (ln(1 + e) - e), both small where it matters.
long double beta_scale(long double p, long double q, long double d, long double one_plus_d,
                       long double e, long double one_plus_e) {
    long double c = p + q;
    long double exponent = stirling_remainder(c) - stirling_remainder(p) - stirling_remainder(q) +
                           p * log1p_minus(d, one_plus_d) + q * log1p_minus(e, one_plus_e);
    return fpu_sqrt(p * q / (kTwoPi * c)) * fpu_exp(exponent);
}

namespace {

// Both series below have positive terms that shrink from the start, so
// they lose no digits to cancellation; this bounds their steps where they
// are slowest, at the centre with 5,000 as the smaller parameter (about
// 1,000 steps there).
constexpr int kSeriesSteps = 20000;

// The sum of first, first * ratio(1), first * ratio(1) * ratio(2), ...,
// until a term no longer changes it.
template <typename Ratio> long double falling_series(long double first, const Ratio &ratio) {
    long double term = first;
    long double sum = first;
    for (int j = 1; j <= kSeriesSteps && term > kNegligible * sum; ++j) {
        term *= ratio(j);
        sum += term;
    }
    return sum;
}

// P(X <= x) and P(X > x) for X of the beta distribution (s, l), s the
// smaller parameter and s <= 5000, where the larger may be in the millions;
// y = 1 - x, and d, e and the ratios as for beta_scale. The tail on the
// side of the point away from the centre is computed directly, the other
// is its complement:
// - below the mean, I_x(s, l) = x^s y^l / (s B(s, l)) times the series of
//   the ratios (s + l + j - 1) x / (s + j);
// - above it, the upper tail grows by x^u y^l / (u B(u, l)) at each step
//   of u by 1 up to s. Summed from u = s - 1 down, each term is the last
//   one times u / ((l + u - 1) x); for a whole s the sum ends with u = 0,
//   y^l, and for a half-integer s it ends with u = 1/2 and adds the upper
//   tail at 1/2, which is the two-sided tail of Student's t with 2l
//   degrees at sqrt(2l x / y).
Tails small_parameter_beta_tails(long double s, long double l, long double x, long double y,
                                 long double d, long double one_plus_d, long double e,
                                 long double one_plus_e) {
    long double scale = beta_scale(s, l, d, one_plus_d, e, one_plus_e);
    long double c = s + l;
    if (x * c < s) {
        long double lower =
            falling_series(scale / s, [=](int j) { return (c + j - 1) * x / (s + j); });
        return {lower, 1.0L - lower};
    }
    // u runs from s - 1 down to 0 for a whole s, to 1/2 for a half-integer.
    bool half_integer = s != std::floor(s);
    long double last = half_integer ? 0.5L : 0.0L;
    long double upper = 0.0L;
    long double term = kInfinity;
    if (s - 1.0L >= last) {
        term = scale / (x * (c - 1.0L));
        upper = term;
        for (long double u = s - 1.0L; u > last && term > kNegligible * upper; u -= 1.0L) {
            term *= u / ((l + u - 1.0L) * x);
            upper += term;
        }
    }
    // The tail at 1/2 is y^l x^(1/2) / (l B(1/2, l)) times a series whose
    // ratios are below y, so at most the term of u = 1/2 (no more than the
    // last one summed) over 2 l x: past a few counts it is far below the
    // sum, and the quadrature is skipped.
    long double degrees = 2.0L * l;
    if (half_integer && !(term <= kNegligible * upper * degrees * x)) {
        upper +=
            2.0L * t_tails_large(static_cast<int64_t>(degrees), fpu_sqrt(degrees * x / y)).upper;
    }
    return {1.0L - upper, upper};
}

// The 8-point Gauss-Legendre rule on [-1, 1], by its positive nodes.
constexpr long double kNodes[] = {
    0.1834346424956498049394761L,
    0.5255324099163289858177390L,
    0.7966664774136267395915539L,
    0.9602898564975362316835609L,
};
constexpr long double kWeights[] = {
    0.3626837833783619829651504L,
    0.3137066458778872873379622L,
    0.2223810344533744705443560L,
    0.1012285362903762591525314L,
};
constexpr int kPanels = 8;
// Near the centre the tail is integrated over 11 standard units; further out,
// over as many as it takes the density to fall by e^-46 (far below the last
// digit), at least 46 / s0 for a density as steep as the normal one.
constexpr long double kCentralWidth = 11.0L;
constexpr long double kTailDrop = 46.0L;
constexpr int kWidenings = 16;
// Up to this far from the centre of a symmetric density one panel covers
// the stretch from the centre, far inside the rule's accuracy.
constexpr long double kCentralStretch = 1.0L;

template <typename LogDensity>
long double panel_integral(const LogDensity &log_density, long double from, long double to) {
    long double half = (to - from) / 2;
    long double middle = from + half;
    long double sum = 0.0L;
    for (int i = 0; i < 4; ++i) {
        sum += kWeights[i] * (fpu_exp(log_density(middle - half * kNodes[i])) +
                              fpu_exp(log_density(middle + half * kNodes[i])));
    }
    return sum * half;
}

// The integral of the density from s0 outwards, away from 0.
template <typename LogDensity>
long double outer_integral(const LogDensity &log_density, long double s0) {
    long double side = s0 < 0 ? -1.0L : 1.0L;
    long double start = std::fabs(s0);
    auto outwards = [&](long double v) { return log_density(side * v); };
    long double top = outwards(start);
    if (top == -kInfinity)
        return 0.0L;
    long double width = start * kCentralWidth < kTailDrop ? kCentralWidth : kTailDrop / start;
    for (int i = 0; i < kWidenings && outwards(start + width) > top - kTailDrop; ++i)
        width *= 1.25L;
    long double sum = 0.0L;
    long double step = width / kPanels;
    for (int j = 0; j < kPanels; ++j)
        sum += panel_integral(outwards, start + j * step, start + (j + 1) * step);
    return sum;
}

// Both tails at s0 of a distribution close to the standard normal one, from
// the logarithm of its density (-infinity outside its range).
template <typename LogDensity>
Tails near_normal_tails(const LogDensity &log_density, long double s0) {
    if (std::isnan(s0))
        return {s0, s0};
    if (std::isinf(s0))
        return s0 > 0 ? Tails{1.0L, 0.0L} : Tails{0.0L, 1.0L};
    long double outer = outer_integral(log_density, s0);
    if (s0 >= 0)
        return {1.0L - outer, outer};
    return {outer, 1.0L - outer};
}

}  // namespace

Tails t_tails_large(int64_t k, long double t) {
    if (std::isinf(t))
        return t > 0 ? Tails{1.0L, 0.0L} : Tails{0.0L, 1.0L};
    // The density is c (1 + s^2/k)^(-(k+1)/2) with
    // ln c = ln gamma(z + 1/2) - ln gamma(z) - ln(2 pi z) / 2, z = k/2, which
    // Stirling's series turns into small terms only.
    long double n = static_cast<long double>(k);
    long double z = n / 2;
    long double half_over_z = 0.5L / z;
    long double constant = kLogInverseSqrtTwoPi + z * log1p_minus(half_over_z, 1.0L + half_over_z) +
                           stirling_remainder(z + 0.5L) - stirling_remainder(z);
    long double exponent = (n + 1.0L) / 2;
    auto log_density = [=](long double s) {
        long double v = s * s / n;
        long double log1p_v = v < 0.5L ? log1p_minus(v, 1.0L + v) + v : fpu_ln(1.0L + v);
        return constant - exponent * log1p_v;
    };
    // Near 0 the symmetry gives the tails from the short stretch between 0
    // and t, exactly 1/2 each at t = 0.
    if (std::fabs(t) < kCentralStretch) {
        long double central = panel_integral(log_density, 0.0L, std::fabs(t));
        long double below = 0.5L - central;
        return t < 0 ? Tails{below, 1.0L - below} : Tails{1.0L - below, below};
    }
    return near_normal_tails(log_density, t);
}

Tails chi_square_tails_large(int64_t k, long double x) {
    if (std::isinf(x))
        return {1.0L, 0.0L};
    // X/2 has the gamma density of shape a; in standard units s its
    // logarithm is (a - 1)(ln(1 + d) - d) - d + constant, with d = s / sqrt(a).
    long double a = static_cast<long double>(k) / 2;
    long double root = fpu_sqrt(a);
    long double constant = kLogInverseSqrtTwoPi - stirling_remainder(a);
    auto log_density = [=](long double s) {
        long double d = s / root;
        long double one_plus_d = 1.0L + d;
        if (!(one_plus_d > 0))
            return -kInfinity;
        return constant + (a - 1.0L) * log1p_minus(d, one_plus_d) - d;
    };
    return near_normal_tails(log_density, (x / 2 - a) / root);
}

Tails f_tails_large(int64_t m, int64_t n, long double f) {
    if (f == 0)
        return {0.0L, 1.0L};
    if (std::isinf(f))
        return {1.0L, 0.0L};
    // F <= f exactly when the beta variable of (m/2, n/2) is at most
    // x = m f / (m f + n).
    long double a = static_cast<long double>(m);
    long double b = static_cast<long double>(n);
    long double sum = a * f + b;
    long double p = a / 2;
    long double q = b / 2;
    long double d = b * (f - 1.0L) / sum;
    long double x = a * f / sum;
    long double y = b / sum;
    long double one_plus_d = f * (a + b) / sum;
    long double e = a * (1.0L - f) / sum;
    long double one_plus_e = (a + b) / sum;
    // One count small: X ~ beta(p, q) is at most x exactly when 1 - X ~
    // beta(q, p) is at least y, so the smaller parameter can come first.
    if (m <= n && m <= kLargestSummedDegrees)
        return small_parameter_beta_tails(p, q, x, y, d, one_plus_d, e, one_plus_e);
    if (n <= kLargestSummedDegrees) {
        Tails swapped = small_parameter_beta_tails(q, p, y, x, e, one_plus_e, d, one_plus_d);
        return {swapped.upper, swapped.lower};
    }
    // Both counts large: the beta variable in standard units s, where
    // d = s sqrt(q / (p c)) and e = -s sqrt(p / (q c)), c = p + q.
    long double c = p + q;
    long double d_per_unit = fpu_sqrt(q / (p * c));
    long double e_per_unit = fpu_sqrt(p / (q * c));
    long double constant = kLogInverseSqrtTwoPi + stirling_remainder(c) - stirling_remainder(p) -
                           stirling_remainder(q);
    auto log_density = [=](long double s) {
        long double ds = s * d_per_unit;
        long double es = -s * e_per_unit;
        long double one_plus_d = 1.0L + ds;
        long double one_plus_e = 1.0L + es;
        if (!(one_plus_d > 0 && one_plus_e > 0))
            return -kInfinity;
        return constant + (p - 1.0L) * log1p_minus(ds, one_plus_d) +
               (q - 1.0L) * log1p_minus(es, one_plus_e) - ds - es;
    };
    return near_normal_tails(log_density, d / d_per_unit);
}

}  // namespace qv
