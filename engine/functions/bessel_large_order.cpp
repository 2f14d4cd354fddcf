// Debye's expansions for order m and argument x, with w = sqrt(|x^2 - m^2|)
// and t = m / w (DLMF 10.19.3 and 10.19.6):
//   x < m:  J = e^-E / sqrt(2 pi w) * sum_k u_k(t) / m^k,
//           Y = -e^E * sqrt(2 / (pi w)) * sum_k (-1)^k u_k(t) / m^k,
//           E = m (artanh(w / m) - w / m);
//   x > m:  J = sqrt(2 / (pi w)) * (P cos xi + Q sin xi),
//           Y = sqrt(2 / (pi w)) * (P sin xi - Q cos xi),
//           xi = w - m atan(w / m) - pi / 4,
// where P and Q gather the even and odd terms u_k(i t) / m^k. Since u_k(p)
// holds the powers p^k to p^(3k), the k-th term is w^-k times a polynomial
// in t^2, and its size near the turning point is about (m^2 / w^3)^k: the
// expansions are used only where m^2 / w^3 is small enough for 24 terms to
// reach the last bit of a long double. Closer to x = m, Taylor steps of
// Bessel's equation in x carry the value and slope from the nearest argument
// where they hold, in the direction in which the function grows or
// oscillates: for J from the nearer side, for Y always from above.
//
// Everything is computed in long double on the x87 unit, with no routine of
// the math library but exact ones (floor, fmod), so both platforms give the
// same bits, except the reduction of an argument beyond 6e9 modulo 2 pi,
// which takes the platform's sine and cosine (exact to within their last bit).
#include "bessel_large_order.h"

#include <cmath>
#include <limits>

#include "debye_polynomials.h"
#include "fpu.h"
#include "platform_trig.h"

namespace qv {
namespace {

constexpr long double kPi = 3.14159265358979323846264338328L;
constexpr long double kTwoOverPi = 0.63661977236758134307553505349L;
constexpr long double kHalfSqrt2 = 0.707106781186547524400844362105L;

// The expansions hold where m^2 / w^3 stays below this: there the first term
// left out, the 25th, is about 2^-61 of the first, and the terms still fall.
// It corresponds to |x - m| >= about 8.4 m^(1/3).
constexpr long double kDebyeReach = 0.0145L;

// pi/2 in three pieces; the first two have 30 significant bits, so that their
// products with a quadrant count below 2^34 are exact.
constexpr long double kHalfPi1 = 0x3243f6a8p-29L;
constexpr long double kHalfPi2 = 0x22168c23p-59L;
constexpr long double kHalfPi3 = 0x9898cc51701b839ap-124L;
// Arguments from here on are reduced by the platform's sine and cosine.
constexpr long double kPlatformReduction = 6.0e9L;

struct SineCosine {
    long double sin, cos;
};

// 1/k! for k up to 25, the Taylor coefficients of sine and cosine.
struct InverseFactorials {
    long double value[26];
    constexpr InverseFactorials() : value() {
        value[0] = 1;
        for (int k = 1; k < 26; ++k)
            value[k] = value[k - 1] / k;
    }
};
constexpr InverseFactorials kInverseFactorial;

// sin and cos of |r| <= pi/4 by their Taylor series, to r^25 and r^24.
SineCosine small_sine_cosine(long double r) {
    long double r2 = r * r;
    long double s = 0, c = 0;
    for (int k = 12; k >= 0; --k) {
        s = s * r2 + ((k % 2) ? -kInverseFactorial.value[2 * k + 1] : kInverseFactorial.value[2 * k + 1]);
        c = c * r2 + ((k % 2) ? -kInverseFactorial.value[2 * k] : kInverseFactorial.value[2 * k]);
    }
    return {s * r, c};
}

// sin and cos of |a| < 2e10, where the quadrant count stays below 2^34.
SineCosine sine_cosine(long double a) {
    long double k = a * kTwoOverPi;
    k = k < 0 ? -std::floor(-k + 0.5L) : std::floor(k + 0.5L);
    long double r = ((a - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
    SineCosine v = small_sine_cosine(r);
    long double q = std::fmod(k, 4.0L);
    int quadrant = static_cast<int>(q < 0 ? q + 4 : q);
    switch (quadrant) {
    case 0: return v;
    case 1: return {v.cos, -v.sin};
    case 2: return {-v.sin, -v.cos};
    default: return {-v.cos, v.sin};
    }
}

// sin and cos of x + b, for x of any size and |b| < 2e10,
// each reduced on its own so that their sum is never rounded.
SineCosine sine_cosine_of_sum(long double x, long double b) {
    SineCosine vx;
    if (x < kPlatformReduction) {
        vx = sine_cosine(x);
    } else {
        // Only the caller's own argument, a double, comes here.
        double xd = static_cast<double>(x);
        vx = {platform_sin(xd), platform_cos(xd)};
    }
    SineCosine vb = sine_cosine(b);
    return {vx.sin * vb.cos + vx.cos * vb.sin, vx.cos * vb.cos - vx.sin * vb.sin};
}

// The k-th Debye polynomial u_k(p) / p^k as a polynomial in p^2, at p^2 = q.
long double debye_polynomial(int k, long double q) {
    const long double *c = debye::kCoefficients + debye::kRowStart[k];
    long double sum = 0;
    for (int j = k; j >= 0; --j)
        sum = sum * q + c[j];
    return sum;
}

// w = sqrt(|x^2 - m^2|), formed from the exact difference.
long double distance_from_turning_point(long double m, long double x) {
    return fpu_sqrt(std::fabs((x - m) * (x + m)));
}

bool within_debye_reach(long double m, long double x) {
    long double w = distance_from_turning_point(m, x);
    return w > 0 && m * m <= kDebyeReach * w * w * w;
}

struct Pair {
    long double j, y;
};

// Both functions for x < m, within reach.
Pair debye_below_turning_point(long double m, long double x) {
    long double w = distance_from_turning_point(m, x);
    long double tau = w / m;  // tanh of the Debye angle
    long double excess;       // artanh(tau) - tau
    if (tau < 0.3L) {
        long double tau2 = tau * tau, power = tau * tau2;
        excess = 0;
        for (int k = 1; k <= 40; ++k, power *= tau2)
            excess += power / (2 * k + 1);
    } else {
        excess = fpu_ln((m + w) / x) - tau;
    }
    long double exponent = m * excess;
    long double q = 1 / (tau * tau);
    long double inverse_w = 1 / w, scale = 1;
    long double sum_j = 0, sum_y = 0;
    for (int k = 0; k < debye::kTerms; ++k, scale *= inverse_w) {
        long double term = scale * debye_polynomial(k, q);
        sum_j += term;
        sum_y += k % 2 ? -term : term;
    }
    long double j = fpu_exp(-exponent) / fpu_sqrt(2 * kPi * w) * sum_j;
    long double y = -fpu_exp(exponent) * fpu_sqrt(2 / (kPi * w)) * sum_y;
    return {j, y};
}

// Both functions for x > m, within reach.
Pair debye_above_turning_point(long double m, long double x) {
    long double xl = x;
    long double w = distance_from_turning_point(m, xl);
    long double t = m / w;
    long double q = -t * t;
    long double inverse_w = 1 / w, scale = 1;
    long double p_sum = 0, q_sum = 0;
    for (int k = 0; k < debye::kTerms; ++k, scale *= inverse_w) {
        long double term = scale * debye_polynomial(k, q);
        long double signed_term = (k / 2) % 2 ? -term : term;
        if (k % 2)
            q_sum += signed_term;
        else
            p_sum += signed_term;
    }
    SineCosine phase;
    long double sigma = w / m;
    if (sigma < 0.5L) {
        // Near the turning point xi + pi/4 = m (sigma - atan(sigma)), summed
        // as its series: no large terms cancel, and the phase is as exact as
        // its size allows, which keeps F' = (m / x) F_m - F_{m+1} exact too.
        long double sigma2 = sigma * sigma, power = sigma * sigma2, excess = 0;
        for (int k = 1; k <= 64; ++k, power *= sigma2)
            excess += (k % 2 ? power : -power) / (2 * k + 1);
        phase = sine_cosine(m * excess);
    } else {
        // xi = x - m^2 / (x + w) + m atan(m / w) - m pi/2 - pi/4: the part of
        // the phase beside x stays small for x far beyond m, and m pi/2 is
        // taken modulo 2 pi exactly from m modulo 4.
        long double beside = m * fpu_atan2(m, w) - m * (m / (xl + w));
        phase = sine_cosine_of_sum(xl, beside);
        int quarter_turns = static_cast<int>(std::fmod(m, 4.0L));
        for (int i = 0; i < quarter_turns; ++i)
            phase = {-phase.cos, phase.sin};  // subtract pi/2
    }
    SineCosine xi = {(phase.sin - phase.cos) * kHalfSqrt2, (phase.cos + phase.sin) * kHalfSqrt2};
    long double amplitude = fpu_sqrt(2 / (kPi * w));
    return {amplitude * (p_sum * xi.cos + q_sum * xi.sin), amplitude * (p_sum * xi.sin - q_sum * xi.cos)};
}

Pair debye(long double m, long double x) {
    return m > x ? debye_below_turning_point(m, x) : debye_above_turning_point(m, x);
}

// How far from the turning point the expansions hold: about 8.4 m^(1/3),
// where m^2 / w^3 reaches kDebyeReach.
long double reach_distance(long double m) { return 8.4L * fpu_exp(fpu_ln(m) / 3) + 2; }

// The nearest arguments below and above the turning point of order m where
// the expansions hold for both m and m + 1.
long double start_below(long double m) {
    long double x = std::floor(m - reach_distance(m));
    while (!within_debye_reach(m, x))
        x -= 8;
    return x;
}

long double start_above(long double m) {
    long double x = std::ceil(m + 1 + reach_distance(m + 1));
    while (!within_debye_reach(m + 1, x))
        x += 8;
    return x;
}

constexpr int kTaylorTerms = 100;

// 1 / ((k + 1)(k + 2)) for the Taylor steps below.
struct TaylorDivisors {
    long double value[kTaylorTerms];
    constexpr TaylorDivisors() : value() {
        for (int k = 0; k < kTaylorTerms; ++k)
            value[k] = 1.0L / ((k + 1.0L) * (k + 2.0L));
    }
};
constexpr TaylorDivisors kTaylorDivisor;

// F(x) for a solution F of Bessel's equation of order m,
//     x^2 F'' + x F' + (x^2 - m^2) F = 0,
// from F and F' at `from`, by Taylor steps of about 1.5 m^(1/3), twice the
// scale on which the functions change near the turning point. With
// s = x - x0 and b_k = F^(k)(x0) s^k / k!, the equation gives
//     x0^2 (k+1)(k+2) b_{k+2} = -(x0 (k+1)(2k+1) s b_{k+1}
//         + (k^2 + x0^2 - m^2) s^2 b_k + 2 x0 s^3 b_{k-1} + s^4 b_{k-2}).
long double taylor_walk(long double m, long double from, long double value, long double slope, long double to) {
    long double span = to - from;
    long double steps = std::ceil(std::fabs(span) / (1.5L * fpu_exp(fpu_ln(m) / 3)));
    if (steps < 1)
        steps = 1;
    long double s = span / steps;
    for (long double i = 0; i < steps; ++i) {
        long double x0 = from + i * s;
        long double r = s / x0, r2 = r * r;
        long double c1 = r, c2 = (x0 - m) * (x0 + m) * r2, c2k = r2, c3 = 2 * s * r2 * x0, c4 = s * s * r2;
        long double b2 = 0, b1 = 0, b0 = value, b_1 = slope * s;  // b_{k-2}, b_{k-1}, b_k, b_{k+1}
        long double sum = b0 + b_1, derivative = b_1;
        for (int k = 0; k < kTaylorTerms; ++k) {
            long double kk = k;
            long double next = -(c1 * ((kk + 1) * (2 * kk + 1)) * b_1 + (c2 + c2k * (kk * kk)) * b0 + c3 * b1 + c4 * b2) *
                               kTaylorDivisor.value[k];
            sum += next;
            derivative += (kk + 2) * next;
            b2 = b1;
            b1 = b0;
            b0 = b_1;
            b_1 = next;
            long double small = 1e-21L * (std::fabs(sum) + std::fabs(derivative));
            if (std::fabs(next) <= small && std::fabs(b0) <= small)
                break;
        }
        value = sum;
        slope = derivative / s;
    }
    return value;
}

long double bessel_j(long double m, long double x) {
    if (within_debye_reach(m, x))
        return debye(m, x).j;
    // Toward the turning point from either side, where J is the growing
    // solution or both oscillate: J' = (m / x) J_m - J_{m+1}.
    long double from = x < m ? start_below(m) : start_above(m);
    long double j = debye(m, from).j, next = debye(m + 1, from).j;
    return taylor_walk(m, from, j, m / from * j - next, x);
}

long double bessel_y(long double m, long double x) {
    if (within_debye_reach(m, x))
        return debye(m, x).y;
    // Always from above the turning point: Y grows toward smaller x.
    long double from = start_above(m);
    long double y = debye_above_turning_point(m, from).y, next = debye_above_turning_point(m + 1, from).y;
    return taylor_walk(m, from, y, m / from * y - next, x);
}

int64_t magnitude(int32_t n) { return n < 0 ? -static_cast<int64_t>(n) : n; }

}  // namespace

bool bessel_order_is_large(int32_t n) { return magnitude(n) > kLargeBesselOrder; }

long double bessel1_large_order(int32_t n, double x) {
    int64_t order = magnitude(n);
    bool odd = order % 2 != 0;
    if (std::isnan(x))
        return x;
    if (x == 0 || std::isinf(x))
        return 0.0L;
    bool negative = odd && ((n < 0) != (x < 0));
    long double j = bessel_j(static_cast<long double>(order), std::fabs(x));
    return negative ? -j : j;
}

long double bessel2_large_order(int32_t n, double x) {
    int64_t order = magnitude(n);
    if (std::isnan(x))
        return x;
    if (std::isinf(x))
        return 0.0L;
    long double y = bessel_y(static_cast<long double>(order), x);
    return n < 0 && order % 2 != 0 ? -y : y;
}

}  // namespace qv
