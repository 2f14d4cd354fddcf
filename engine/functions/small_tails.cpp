// SPDX-License-Identifier: MIT
// The far tails on their own. The normal tail is the density times Laplace's
// continued fraction for the Mills ratio; the chi-square lower tail is the
// power series of the incomplete gamma function, whose terms are positive
// and shrink below the mean; the t and F tails are the incomplete beta
// function by its continued fraction, which converges in about the square
// root of the larger parameter's steps on the side below the mean. Their
// factors x^p y^q / B(p, q) and y^a e^-y / gamma(a + 1) come from
// ln(1 + d) - d and the remainders of Stirling's series (large_degrees.h),
// never from differences of large logarithms, and everything is held in
// extended precision without the math library: a tail below the double
// range is simply 0.
#include "small_tails.h"

#include <cmath>

#include "fpu.h"
#include "large_degrees.h"

namespace qv {
namespace {

constexpr long double kInverseSqrtTwoPi = 0.398942280401432677939946059934381868L;
constexpr long double kTwoPi = 6.28318530717958647692528676655900577L;
constexpr long double kSqrtPi = 1.77245385090551602729816748334114518L;
// Up to this sum of the parameters (counts adding up to 32) the beta
// function's factor is formed directly.
constexpr long double kFewHalfDegrees = 16.0L;
// A step below this fraction of the value no longer changes it.
constexpr long double kSettled = 1e-21L;
// Bounds on the steps, far beyond what the sides served here take: the
// fraction needs about 4 sqrt(p) at worst, the series a few hundred.
constexpr int kFractionSteps = 4000;
constexpr int kSeriesSteps = 20000;
// Keeps the fraction's partial denominators away from 0.
constexpr long double kTiny = 1e-300L;

long double away_from_zero(long double v) { return std::fabs(v) < kTiny ? kTiny : v; }

// The continued fraction of I_x(p, q) without its factor x^p y^q / (p B(p, q)),
// by the modified method of Lentz, for x below (p + 1) / (p + q + 2).
long double beta_fraction(long double p, long double q, long double x) {
    long double c = 1.0L;
    long double d = 1.0L / away_from_zero(1.0L - (p + q) * x / (p + 1.0L));
    long double h = d;
    for (int m = 1; m <= kFractionSteps; ++m) {
        long double two_m = 2.0L * m;
        long double even = m * (q - m) * x / ((p + two_m - 1.0L) * (p + two_m));
        d = 1.0L / away_from_zero(1.0L + even * d);
        c = away_from_zero(1.0L + even / c);
        h *= d * c;
        long double odd = -(p + m) * (p + q + m) * x / ((p + two_m) * (p + two_m + 1.0L));
        d = 1.0L / away_from_zero(1.0L + odd * d);
        c = away_from_zero(1.0L + odd / c);
        long double step = d * c;
        h *= step;
        if (std::fabs(step - 1.0L) < kSettled)
            break;
    }
    return h;
}

// gamma(z) for z a positive multiple of 1/2, by its recurrence from
// gamma(1/2) or gamma(1): a few products where the counts are few.
long double gamma_of_halves(long double z) {
    bool whole = z == std::floor(z);
    long double g = whole ? 1.0L : kSqrtPi;
    for (long double w = whole ? 1.0L : 0.5L; w < z; w += 1.0L)
        g *= w;
    return g;
}

// x^p y^q / B(p, q). For few degrees the powers come from two logarithms
// and B from products, which costs a fraction of the Stirling remainders
// (so a far tail of few degrees, as a plot asks for at each point, stays
// cheap); the logarithms' absolute error times p + q is then far below the
// last digit. For more degrees the exponent would lose digits that way.
long double beta_factor(long double p, long double q, long double x, long double y, long double d,
                        long double one_plus_d, long double e, long double one_plus_e) {
    if (p + q <= kFewHalfDegrees) {
        long double beta = gamma_of_halves(p) * gamma_of_halves(q) / gamma_of_halves(p + q);
        return fpu_exp(p * fpu_ln(x) + q * fpu_ln(y)) / beta;
    }
    return beta_scale(p, q, d, one_plus_d, e, one_plus_e);
}

// I_x(p, q) for x = x0 (1 + d) below the mean x0 = p / (p + q), and
// y = 1 - x = y0 (1 + e).
long double beta_lower(long double p, long double q, long double x, long double y, long double d,
                       long double one_plus_d, long double e, long double one_plus_e) {
    if (!(x > 0))
        return 0.0L;
    long double scale = beta_factor(p, q, x, y, d, one_plus_d, e, one_plus_e);
    if (scale == 0)
        return 0.0L;
    return scale / p * beta_fraction(p, q, x);
}

// The degrees as extended values, the beta variable x = m f / (m f + n) of
// (m/2, n/2) and y = 1 - x, and d and e of x and y: both F tails read them,
// the upper one with the two sides swapped.
struct FBeta {
    long double a, b, x, y, d, one_plus_d, e, one_plus_e;
};

FBeta f_beta(int64_t m, int64_t n, long double f) {
    long double a = static_cast<long double>(m);
    long double b = static_cast<long double>(n);
    long double sum = a * f + b;
    return {a,
            b,
            a * f / sum,
            b / sum,
            b * (f - 1.0L) / sum,
            f * (a + b) / sum,
            a * (1.0L - f) / sum,
            (a + b) / sum};
}

}  // namespace

long double normal_far_upper(long double z) {
    if (std::isinf(z))
        return 0.0L;
    long double density = kInverseSqrtTwoPi * fpu_exp(-z * z / 2);
    if (density == 0)
        return 0.0L;
    // Q(z) = density / (z + 1/(z + 2/(z + 3/(z + ...)))), by Lentz's method.
    long double f = z;
    long double c = z;
    long double d = 0.0L;
    for (int n = 1; n <= kFractionSteps; ++n) {
        d = 1.0L / away_from_zero(z + n * d);
        c = away_from_zero(z + n / c);
        long double step = c * d;
        f *= step;
        if (std::fabs(step - 1.0L) < kSettled)
            break;
    }
    return density / f;
}

long double chi_square_small_lower(int64_t k, long double x) {
    if (!(x > 0))
        return 0.0L;
    // X/2 has the gamma distribution of shape a; with y = a (1 + d),
    // y^a e^-y / gamma(a + 1) = e^(a (ln(1 + d) - d) - R(a)) / sqrt(2 pi a),
    // R the remainder of Stirling's series.
    long double a = static_cast<long double>(k) / 2;
    long double y = x / 2;
    long double d = (y - a) / a;
    long double scale =
        fpu_exp(a * log1p_minus(d, y / a) - stirling_remainder(a)) / fpu_sqrt(kTwoPi * a);
    if (scale == 0)
        return 0.0L;
    long double term = 1.0L;
    long double sum = 1.0L;
    for (int n = 1; n <= kSeriesSteps && term > kSettled * sum; ++n) {
        term *= y / (a + n);
        sum += term;
    }
    return scale * sum;
}

long double t_small_tail(int64_t k, long double t) {
    if (std::isinf(t))
        return 0.0L;
    // P(T >= |t|) = I_x(k/2, 1/2) / 2 with x = k / (k + t^2).
    long double n = static_cast<long double>(k);
    long double t2 = t * t;
    long double sum = n + t2;
    long double p = n / 2;
    long double x = n / sum;
    long double one_plus_d = (n + 1.0L) / sum;
    long double d = (1.0L - t2) / sum;
    long double one_plus_e = t2 * (n + 1.0L) / sum;
    long double e = n * (t2 - 1.0L) / sum;
    return beta_lower(p, 0.5L, x, t2 / sum, d, one_plus_d, e, one_plus_e) / 2;
}

// F <= f exactly when the beta variable of (m/2, n/2) is at most
// x = m f / (m f + n); d and e as for beta_scale.
long double f_small_lower(int64_t m, int64_t n, long double f) {
    FBeta v = f_beta(m, n, f);
    return beta_lower(v.a / 2, v.b / 2, v.x, v.y, v.d, v.one_plus_d, v.e, v.one_plus_e);
}

long double f_small_upper(int64_t m, int64_t n, long double f) {
    // F >= f exactly when 1 minus the beta variable, of (n/2, m/2), is at
    // most y = n / (m f + n).
    if (std::isinf(f))
        return 0.0L;
    FBeta v = f_beta(m, n, f);
    return beta_lower(v.b / 2, v.a / 2, v.y, v.x, v.e, v.one_plus_e, v.d, v.one_plus_d);
}

}  // namespace qv
