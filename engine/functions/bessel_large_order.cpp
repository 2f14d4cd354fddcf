// SPDX-License-Identifier: MIT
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
// the math library but exact ones (floor, fmod, frexp, ldexp), so both
// platforms give the same bits; arguments beyond 2^32 are reduced modulo
// pi/2 with the bits of 2/pi.
#include "bessel_large_order.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "arctangent_table.h"
#include "debye_polynomials.h"
#include "fpu.h"
#include "two_over_pi_bits.h"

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
// Arguments from here on are reduced with the bits of 2/pi.
constexpr long double kOwnReductionLimit = 4294967296.0L;
constexpr long double kHalfPi = 1.57079632679489661923132169164L;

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
        s = s * r2 +
            ((k % 2) ? -kInverseFactorial.value[2 * k + 1] : kInverseFactorial.value[2 * k + 1]);
        c = c * r2 + ((k % 2) ? -kInverseFactorial.value[2 * k] : kInverseFactorial.value[2 * k]);
    }
    return {s * r, c};
}

// sin and cos of r + quadrant * pi/2, from those of r.
SineCosine in_quadrant(SineCosine v, int quadrant) {
    switch (quadrant) {
    case 0:
        return v;
    case 1:
        return {v.cos, -v.sin};
    case 2:
        return {-v.sin, -v.cos};
    default:
        return {-v.cos, v.sin};
    }
}

// sin and cos of a + a_low, |a| < 2e10, where the quadrant count stays below
// 2^34; a_low is a correction below the last bit of a.
SineCosine sine_cosine(long double a, long double a_low = 0) {
    long double k = a * kTwoOverPi;
    k = k < 0 ? -std::floor(-k + 0.5L) : std::floor(k + 0.5L);
    long double r = (((a - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3) + a_low;
    SineCosine v = small_sine_cosine(r);
    long double q = std::fmod(k, 4.0L);
    int quadrant = static_cast<int>(q < 0 ? q + 4 : q);
    return in_quadrant(v, quadrant);
}

// A long double and a correction below its last bit: about 128 bits, for
// the phase of the oscillations, which at orders near 2^31 is some 2^32
// radians and must still be good to 1e-13.
struct Wide {
    long double hi, lo;
};

Wide quick_two_sum(long double a, long double b) {  // |a| >= |b|
    long double s = a + b;
    return {s, b - (s - a)};
}

Wide two_sum(long double a, long double b) {
    long double s = a + b, v = s - a;
    return {s, (a - (s - v)) + (b - v)};
}

// a * b exactly, by splitting both into halves of 32 bits.
Wide two_product(long double a, long double b) {
    constexpr long double kSplit = 4294967297.0L;  // 2^32 + 1
    long double p = a * b;
    long double ca = kSplit * a, a_hi = ca - (ca - a), a_lo = a - a_hi;
    long double cb = kSplit * b, b_hi = cb - (cb - b), b_lo = b - b_hi;
    return {p, ((a_hi * b_hi - p) + a_hi * b_lo + a_lo * b_hi) + a_lo * b_lo};
}

Wide add(Wide a, Wide b) {
    Wide s = two_sum(a.hi, b.hi);
    return quick_two_sum(s.hi, s.lo + a.lo + b.lo);
}

Wide negated(Wide a) { return {-a.hi, -a.lo}; }

Wide times(long double m, Wide a) {
    Wide p = two_product(m, a.hi);
    return quick_two_sum(p.hi, p.lo + m * a.lo);
}

Wide divided(Wide a, Wide b) {
    long double q = a.hi / b.hi;
    Wide p = two_product(q, b.hi);
    return quick_two_sum(q, (((a.hi - p.hi) - p.lo) + a.lo - q * b.lo) / b.hi);
}

Wide square_root(Wide a) {
    long double r = fpu_sqrt(a.hi);
    Wide square = two_product(r, r);
    return quick_two_sum(r, (((a.hi - square.hi) - square.lo) + a.lo) / (2 * r));
}

// atan(v) for 0 <= v <= 1: atan(c) from the table for the nearest c = k/64,
// plus atan(d), d = (v - c) / (1 + v c), |d| <= 1/128, by its series.
Wide arctangent(Wide v) {
    int k = static_cast<int>(v.hi * 64 + 0.5L);
    long double c = k / 64.0L;
    Wide numerator = two_sum(v.hi - c, v.lo);  // v.hi - c is exact
    Wide d = divided(numerator, add({1, 0}, times(c, v)));
    long double d2 = d.hi * d.hi, series = 0;
    for (int j = 12; j >= 1; --j)
        series = series * d2 + (j % 2 ? -1.0L : 1.0L) / (2 * j + 1);
    series *= d2;
    Wide from_table = {kArctangentSixtyFourths[k][0], kArctangentSixtyFourths[k][1]};
    return add(from_table, add(d, {d.hi * series, 0}));
}

// sin and cos of a double x >= 2^32, reduced modulo pi/2 exactly with the bits of 2/pi.
// x = M 2^e with a whole M < 2^53; the bits b_i of 2/pi with i <= e - 2 add
// only multiples of 4 to x * 2/pi, so a window of 192 bits from b_(e-1) on
// gives its quadrant and 137 bits of its fraction: 64 significant bits even
// for the doubles nearest to a multiple of pi/2 (within 2^-61 of one).
SineCosine sine_cosine_of_large(double x) {
    int exponent;
    double mantissa = std::frexp(x, &exponent);  // x = mantissa * 2^exponent
    uint64_t whole = static_cast<uint64_t>(std::ldexp(mantissa, 53));
    int e = exponent - 53;
    int first = e - 1 > 1 ? e - 1 : 1;  // the window's first bit of 2/pi
    // The window as six words, most significant first.
    uint32_t window[6];
    int word = (first - 1) / 32, shift = (first - 1) % 32;
    for (int k = 0; k < 6; ++k) {
        uint32_t high = kTwoOverPiBits[word + k];
        uint32_t low = word + k + 1 < kTwoOverPiWords ? kTwoOverPiBits[word + k + 1] : 0;
        window[k] = shift ? (high << shift) | (low >> (32 - shift)) : high;
    }
    // product = whole * window, in eight words, least significant first.
    uint32_t product[8] = {};
    const uint32_t factor[2] = {static_cast<uint32_t>(whole), static_cast<uint32_t>(whole >> 32)};
    for (int f = 0; f < 2; ++f) {
        uint64_t carry = 0;
        for (int k = 0; k < 6; ++k) {
            int at = f + k;
            uint64_t sum = static_cast<uint64_t>(factor[f]) * window[5 - k] + product[at] + carry;
            product[at] = static_cast<uint32_t>(sum);
            carry = sum >> 32;
        }
        for (int at = f + 6; carry && at < 8; ++at) {
            uint64_t sum = static_cast<uint64_t>(product[at]) + carry;
            product[at] = static_cast<uint32_t>(sum);
            carry = sum >> 32;
        }
    }
    // x * 2/pi = product * 2^(e - first - 191): the binary point lies after
    // bit `point` of the product.
    int point = first + 191 - e;
    auto bit_field = [&product](int from, int count) {  // count <= 64
        uint64_t value = 0;
        for (int b = from + count - 1; b >= from; --b) {
            uint32_t bit = b >= 0 && b < 256 ? (product[b / 32] >> (b % 32)) & 1u : 0u;
            value = (value << 1) | bit;
        }
        return value;
    };
    int quadrant = static_cast<int>(bit_field(point, 2));
    // The fraction from its first 128 bits, in two parts so that a small
    // one keeps its own 64 significant bits.
    long double high = std::ldexp(static_cast<long double>(bit_field(point - 64, 64)), -64);
    long double low = std::ldexp(static_cast<long double>(bit_field(point - 128, 64)), -128);
    if (high >= 0.5L) {
        high -= 1;
        quadrant = (quadrant + 1) % 4;
    }
    long double fraction = high + low;
    SineCosine v = small_sine_cosine(fraction * kHalfPi);
    return in_quadrant(v, quadrant);
}

// sin and cos of x + b, for x >= 0 of any size and |b.hi| < 2e10, each
// reduced on its own so that their sum is never rounded.
SineCosine sine_cosine_of_sum(long double x, Wide b) {
    // Only the caller's own argument, a double, reaches the second form.
    SineCosine vx =
        x < kOwnReductionLimit ? sine_cosine(x) : sine_cosine_of_large(static_cast<double>(x));
    SineCosine vb = sine_cosine(b.hi, b.lo);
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
    if (sigma < 0.05L) {
        // Near the turning point xi + pi/4 = m (sigma - atan(sigma)), summed
        // as its series: no large terms cancel, and the phase, below 5e-5 m,
        // is as exact as its size allows, which keeps F' = (m / x) F_m -
        // F_{m+1} exact too.
        long double sigma2 = sigma * sigma, power = sigma * sigma2, excess = 0;
        for (int k = 1; k <= 16; ++k, power *= sigma2)
            excess += (k % 2 ? power : -power) / (2 * k + 1);
        phase = sine_cosine(m * excess);
    } else {
        // xi + pi/4 = x - m q + m atan(t) - m pi/2 with q = m / (x + w) and
        // t = m / w, all in wide arithmetic; for t > 1, m atan(t) - m pi/2
        // is -m atan(1 / t), otherwise m pi/2 is taken modulo 2 pi exactly
        // from m modulo 4. The part beside x stays small for x far beyond m.
        Wide w_wide = square_root(two_product(xl - m, xl + m));
        Wide q = divided({m, 0}, add({xl, 0}, w_wide));
        Wide beside = negated(times(m, q));
        int quarter_turns = 0;
        if (w_wide.hi >= m) {
            beside = add(beside, times(m, arctangent(divided({m, 0}, w_wide))));
            quarter_turns = static_cast<int>(std::fmod(m, 4.0L));
        } else {
            beside = add(beside, negated(times(m, arctangent(divided(w_wide, {m, 0})))));
        }
        phase = sine_cosine_of_sum(xl, beside);
        for (int i = 0; i < quarter_turns; ++i)
            phase = {-phase.cos, phase.sin};  // subtract pi/2
    }
    SineCosine xi = {(phase.sin - phase.cos) * kHalfSqrt2, (phase.cos + phase.sin) * kHalfSqrt2};
    long double amplitude = fpu_sqrt(2 / (kPi * w));
    return {amplitude * (p_sum * xi.cos + q_sum * xi.sin),
            amplitude * (p_sum * xi.sin - q_sum * xi.cos)};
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
long double taylor_walk(long double m, long double from, long double value, long double slope,
                        long double to) {
    long double span = to - from;
    long double steps = std::ceil(std::fabs(span) / (1.5L * fpu_exp(fpu_ln(m) / 3)));
    if (steps < 1)
        steps = 1;
    // Whole steps are multiples of 2^-16, so that from (a whole number) plus
    // any count of them is exact: each step starts exactly where the last
    // one ended, which near 2^31 a rounded start (off by 1e-10) would not.
    // The last step takes what is left, exactly.
    long double whole_step = std::floor(span / steps * 65536 + 0.5L) / 65536;
    for (long double i = 0; i < steps; ++i) {
        long double x0 = from + i * whole_step;
        long double s = i + 1 < steps ? whole_step : to - x0;
        long double r = s / x0, r2 = r * r;
        long double c1 = r, c2 = (x0 - m) * (x0 + m) * r2, c2k = r2, c3 = 2 * s * r2 * x0,
                    c4 = s * s * r2;
        long double b2 = 0, b1 = 0, b0 = value, b_1 = slope * s;  // b_{k-2}, b_{k-1}, b_k, b_{k+1}
        long double sum = b0 + b_1, derivative = b_1;
        for (int k = 0; k < kTaylorTerms; ++k) {
            long double kk = k;
            long double next = -(c1 * ((kk + 1) * (2 * kk + 1)) * b_1 +
                                 (c2 + c2k * (kk * kk)) * b0 + c3 * b1 + c4 * b2) *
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
    long double y = debye_above_turning_point(m, from).y,
                next = debye_above_turning_point(m + 1, from).y;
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
