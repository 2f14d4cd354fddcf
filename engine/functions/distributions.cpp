// SPDX-License-Identifier: MIT
// Gamma and the tail probabilities of the normal, t, chi-square and F
// distributions. The t, chi-square and F tails are the closed finite sums for
// integer degrees of freedom, so they run about k/2 steps for k degrees; all
// sums are held in extended precision. Past 10,000 degrees the routines of
// large_degrees.h take over, whose work does not grow with the degrees. A
// small tail that a sum would give as a complement or a difference comes
// from small_tails.h instead, as does the normal tail far out. A
// long sum's result is remembered per thread (sum_memo.h), so that a text
// that repeats it pays for it once.
#include "distributions.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "fpu.h"
#include "integer_conv.h"
#include "large_degrees.h"
#include "math_error.h"
#include "small_tails.h"
#include "sum_memo.h"
#include "thread_state.h"

namespace qv {
namespace {

constexpr double kGammaShiftLimit = 8.0;
constexpr double kHalfLogTwoPi = 0.9189385332046728;
// Magnitudes of the Stirling series coefficients 1/12, 1/360, 1/1260, 1/1680,
// 1/1188, 691/360360, 1/156, 3617/122400; the signs alternate in the Horner form.
constexpr double kStirling[8] = {
    0.08333333333333333,   0.002777777777777778,  0.0007936507936507937, 0.0005952380952380952,
    0.0008417508417508418, 0.0019175269175269174, 0.00641025641025641,   0.02955065359477124,
};
constexpr double kTwoPi = 6.283185307179586;
// The odd divisors of the normal series run 3, 5, ..., 199.
constexpr int kNormalSeriesLimit = 200;
constexpr double kOneOverPi = 0.3183098861837907;
constexpr double kTwoOverPi = 0.6366197723675814;
constexpr double kSmallestNormal = std::numeric_limits<double>::min();

// Degrees of freedom are counted in 64 bits: k may be 2^31 - 1, and the
// counter steps past it before a loop ends.
using Counter = int64_t;

bool is_odd(Counter k) { return k % 2 != 0; }

// A sum whose next term has become exactly zero cannot change any more (the
// later terms are multiples of it), and a sum that is already NaN stays NaN:
// either way the remaining steps of a long sum can be skipped.
bool settled(long double term, long double sum) { return term == 0.0L || std::isnan(sum); }

// The factor from one term of a long sum to the next. Formed apart from the
// running term, so that the division is not on the chain of dependent steps:
// a sum over 2^30 terms then takes a few seconds instead of many, at the cost
// of rounding in the last bit of extended precision.
long double step_ratio(long double numerator, Counter i) { return numerator / i; }

long double normal_density_factor() { return fpu_sqrt(kTwoPi); }

// P(Z <= z) by the power series of the integral of the density.
long double normal_lower(long double z) {
    // The limits below would pass NaN off as a probability.
    if (std::isnan(z))
        return z;
    long double q = z * z;
    long double density = fpu_exp(-q / 2);
    // Far out the density underflows to zero, and the series below would
    // stop at once on 0.5; the tail's limit is the answer there too.
    if (density == 0)
        return z > 0 ? 1.0L : 0.0L;
    long double term = z * density / normal_density_factor();
    long double sum = term;
    for (int i = 3; i < kNormalSeriesLimit; i += 2) {
        term = term * q / i;
        long double next = sum + term;
        if (next == sum)
            return next + 0.5L;
        sum = next;
    }
    // Far out in a tail 99 terms are not enough; the limit is the answer.
    return z > 0 ? 1.0L : 0.0L;
}

// P(Z >= z): far out on the upper side the series would give it as a
// difference of two numbers near 1/2, and the continued fraction keeps its
// digits instead.
long double normal_upper(long double z) {
    if (z > kFarNormal)
        return normal_far_upper(z);
    return 1.0L - normal_lower(z);
}

// P(T <= t) for k degrees of freedom.
long double t_lower(Counter k, long double t) {
    long double c = k / (k + t * t);
    // 1 - c, formed without the subtraction: near t = 0, where c is all but
    // 1, that would keep none of its digits for many degrees of freedom.
    long double e = fpu_sqrt(std::isinf(t) ? 1.0L : t * t / (k + t * t));
    if (t < 0)
        e = -e;
    long double s = 0.0L;
    // The terms shrink and keep their sign, so once one is lost in the
    // rounding of the sum, all later ones are too: stopping there changes
    // nothing, and saves most of the steps when t is far out in a tail.
    for (Counter i = is_odd(k) ? 3 : 2; i <= k && s + e != s && !std::isnan(s); i += 2) {
        s += e;
        e *= step_ratio(c * (i - 1), i);
    }
    if (is_odd(k))
        return 0.5L + (fpu_atan(t / fpu_sqrt(k)) + fpu_sqrt(c) * s) * kOneOverPi;
    return (1.0L + s) * 0.5L;
}

// P(X >= x) for k degrees of freedom, x >= 0.
long double chi_square_upper(Counter k, long double x) {
    if (!is_odd(k)) {
        long double e = fpu_exp(-x / 2);
        long double s = e;
        long double t = e;
        for (Counter i = 2; i < k && !settled(t, s); i += 2) {
            t = t * x / i;
            s += t;
        }
        return s;
    }
    long double z = fpu_sqrt(x);
    if (k == 1)
        return 2.0L * normal_upper(z);
    long double h = z * fpu_exp(-x / 2) / normal_density_factor();
    long double l = h;
    long double t = h;
    for (Counter i = 3; i < k && !settled(t, l); i += 2) {
        t = t * x / i;
        l += t;
    }
    return 2.0L * (normal_upper(z) + l);
}

// Below this sin2 = 1 - cos2 would lose more than 1e-15 of its relative
// accuracy to the subtraction; above it the difference serves.
constexpr long double kSmallSine = 1e-4L;

// cos2^(b/2) by the library's double pow, whose underflow is a range error
// that the wider exponent range of a long double power would hide. When the
// power underflows (to zero, or to a subnormal that keeps only a few of its
// digits) the sum's later terms may still bring it back into the double
// range: the power is then taken in extended precision instead, and
// *rescaled records that it was.
long double power_of_cos2(long double cos2, Counter b, bool *rescaled) {
    double base = static_cast<double>(cos2);
    double exponent = static_cast<double>(b) / 2.0;
    start_range_check();
    double power = std::pow(base, exponent);
    if (!range_error_since_start(power) && !(power > 0 && power < kSmallestNormal)) {
        // The base was rounded to a double, by up to half a unit in its last
        // place; raised to b/2, that would be up to b/2 units in the power,
        // and so in the whole tail. The first order of its exact correction
        // is all there is in extended precision.
        if (base == 0)
            return power;
        long double rounding = (cos2 - base) / base;
        return power * (1.0L + exponent * rounding);
    }
    *rescaled = true;
    return fpu_exp(fpu_ln(cos2) * (static_cast<long double>(b) / 2));
}

// P(F >= f) for a and b degrees of freedom. *rescaled is set when a power
// underflowed on the way and was taken in extended precision instead.
long double f_upper(Counter a, Counter b, long double f, bool *rescaled) {
    if (f <= 0)
        return 1.0L;
    // The sums below need a even, or both odd.
    if (is_odd(a) && !is_odd(b))
        return 1.0L - f_upper(b, a, 1.0L / f, rescaled);
    long double ratio = a * f / b;
    long double cos2 = 1.0L / (1.0L + ratio);
    long double sin2 = 1.0L - cos2;
    // Near f = 0 the difference keeps few of sin2's digits (none below
    // 1e-19), and the sums carry its error into the tail through
    // sqrt(sin2 cos2): there it is formed without the subtraction.
    if (sin2 < kSmallSine)
        sin2 = ratio * cos2;
    if (!is_odd(a)) {
        long double p = power_of_cos2(cos2, b, rescaled);
        long double t = p;
        for (Counter i = 2; i < a && !settled(t, p); i += 2) {
            t *= step_ratio((b + i - 2) * sin2, i);
            p += t;
        }
        return p;
    }
    long double p = fpu_atan(fpu_sqrt(b / (a * f)));
    long double t = fpu_sqrt(sin2 * cos2);
    for (Counter i = 3; i <= a && !settled(t, p); i += 2) {
        p += t;
        t *= step_ratio((i - 1) * sin2, i);
    }
    t = t * a;
    for (Counter i = 3; i <= b && !settled(t, p); i += 2) {
        p -= t;
        t *= step_ratio((a + i - 2) * cos2, i);
    }
    return p * kTwoOverPi;
}

// The F sum as the handlers see it: a tail that a rescaled power brought
// back is a value like any other, and only one below the double range still
// ends in the range error that the underflowing power reported.
long double f_upper(Counter a, Counter b, long double f) {
    bool rescaled = false;
    long double tail = f_upper(a, b, f, &rescaled);
    if (rescaled && static_cast<double>(tail) == 0.0)
        note_range_error();
    return tail;
}

// A look in the memo costs about as much as a few steps of a sum; from this
// many terms on it and the keeping of a result cost a sum that is not
// remembered under 2 %, and the short sums of the common calls never reach
// the memo at all.
constexpr Counter kShortestRememberedSum = 256;

// The terms f_upper adds for a and b degrees: the F sum takes the even count,
// or both when both are odd.
Counter f_upper_terms(Counter a, Counter b) {
    if (is_odd(a) && is_odd(b))
        return (a + b) / 2;
    return (is_odd(a) ? b : a) / 2;
}

bool worth_remembering(Counter terms) { return terms >= kShortestRememberedSum; }

// A long sum through the calling thread's memo: the remembered result and
// the range error its computation noted, if any, else sum()'s, remembered.
// The real use is a plot, which sends one text per pixel column with a new
// x: in dcu(9999,x)/dcu(9999,9999) the constant part is summed once for the
// whole plot, and a text that repeats a slow call pays for it once. A NaN
// argument ends a sum at once and is never kept; without a memo (no memory
// for one) the sum is computed as it stands.
template <typename Sum>
long double remembered(SumKind kind, Counter first, Counter second, long double value, Sum sum) {
    SumMemo *memo = std::isnan(value) ? nullptr : this_threads_sum_memo();
    if (!memo)
        return sum();
    const SumKey key = {kind, first, second, bits_of(value)};
    if (const RememberedSum *known = memo->find(key)) {
        if (known->range_error)
            note_range_error();
        return known->result;
    }
    // The sum's own range error, apart from one noted before it.
    const int32_t before = pending_math_error();
    clear_math_error();
    const long double result = sum();
    const bool range_error = pending_math_error() != CALC_OK;
    if (before != CALC_OK)
        note_range_error();
    memo->keep(key, result, range_error);
    return result;
}

// Each sum, remembered when it is long. The memo's part is out of line: the
// short sums' calls take one more comparison of the degrees and nothing else
// (an extended value stored and loaded again on the way costs more than that
// on the x87 unit).
[[gnu::noinline]] long double remembered_t_lower(Counter k, long double t) {
    return remembered(SumKind::t_lower, k, 0, t, [k, t] { return t_lower(k, t); });
}

long double t_lower_sum(Counter k, long double t) {
    return worth_remembering(k / 2) ? remembered_t_lower(k, t) : t_lower(k, t);
}

[[gnu::noinline]] long double remembered_chi_square_upper(Counter k, long double x) {
    return remembered(SumKind::chi_square_upper, k, 0, x,
                      [k, x] { return chi_square_upper(k, x); });
}

long double chi_square_upper_sum(Counter k, long double x) {
    return worth_remembering(k / 2) ? remembered_chi_square_upper(k, x) : chi_square_upper(k, x);
}

[[gnu::noinline]] long double remembered_f_upper(Counter a, Counter b, long double f) {
    return remembered(SumKind::f_upper, a, b, f, [a, b, f] { return f_upper(a, b, f); });
}

long double f_upper_sum(Counter a, Counter b, long double f) {
    return worth_remembering(f_upper_terms(a, b)) ? remembered_f_upper(a, b, f) : f_upper(a, b, f);
}

// The degrees of freedom of args[index], or 0 after reporting -9 when fewer than 1.
Counter degrees(const double *args, int index, int32_t *status) {
    int32_t k = to_int32(args[index]);
    if (k < 1) {
        *status = CALC_ERR_CALL;
        return 0;
    }
    return k;
}

// A chi-square or F value below 0 is outside the tails' domain: false after
// reporting -9. NaN fails too, so no sum ever starts on it.
bool value_in_domain(double v, int32_t *status) {
    if (v >= 0.0)
        return true;
    *status = CALC_ERR_CALL;
    return false;
}

bool beyond_sums(Counter k) { return k > kLargestSummedDegrees; }

// A tail the sums give as 1 minus a sum near 1, or as a difference of sums,
// keeps about 1e-16 absolute only (at 10,000 degrees): below kSmallTail it is
// computed again on its own, and every larger one stays as the sums give it.
// Rounding may also carry a sum a unit past 1. Both are rare, so a tail from
// the sums takes one test on its way, and the rest is out of line.
bool is_ordinary(long double tail) { return tail >= kSmallTail && tail <= 1; }

// Inside [0, 1], and NaN as it came.
long double probability(long double p) {
    if (p < 0)
        return 0.0L;
    if (p > 1)
        return 1.0L;
    return p;
}

// from_sums is a tail on the side away from the centre when far is true:
// small, and then computed on its own.
template <typename Direct>
[[gnu::noinline]] long double far_side(long double from_sums, bool far, Direct direct) {
    if (far && from_sums < kSmallTail)
        return probability(direct());
    return probability(from_sums);
}

// The same for an F tail, whose sums note a range error when a power
// underflowed and the tail from the sums is 0: that error stays only when
// the tail computed on its own is below the double range too. (The error
// pending on entry is clear: every call starts with it cleared.)
template <typename Direct>
[[gnu::noinline]] long double far_f_side(long double from_sums, bool far, Direct direct) {
    if (!(far && from_sums < kSmallTail))
        return probability(from_sums);
    long double tail = probability(direct());
    if (static_cast<double>(from_sums) == 0.0 && static_cast<double>(tail) != 0.0)
        clear_math_error();
    return tail;
}

}  // namespace

long double fn_gamma(double *args, int32_t *status) {
    long double x = args[0];
    if (!(x > 0)) {
        *status = CALC_ERR_CALL;
        return 0.0L;
    }
    // Shift up until the asymptotic series is accurate, remembering the
    // product of the skipped factors.
    long double shifted = 1.0L;
    while (x < kGammaShiftLimit) {
        shifted *= x;
        x += 1.0L;
    }
    long double w = 1.0L / (x * x);
    long double u = kStirling[6] - kStirling[7] * w;
    u = u * w - kStirling[5];
    u = u * w + kStirling[4];
    u = u * w - kStirling[3];
    u = u * w + kStirling[2];
    u = u * w - kStirling[1];
    u = u * w + kStirling[0];
    u = u / x + kHalfLogTwoPi;
    long double log_gamma = u - fpu_ln(shifted) - x + (x - 0.5L) * fpu_ln(x);
    return fpu_exp(log_gamma);
}

long double fn_dnl(double *args, int32_t *) {
    long double z = args[0];
    if (z < -kFarNormal)
        return normal_far_upper(-z);
    return normal_lower(z);
}

long double fn_dnu(double *args, int32_t *) { return normal_upper(args[0]); }

long double fn_dtl(double *args, int32_t *status) {
    Counter k = degrees(args, 0, status);
    if (k == 0)
        return 0.0L;
    if (beyond_sums(k))
        return probability(t_tails_large(k, args[1]).lower);
    // The slow side reads its arguments again: an extended value kept across
    // the sum's call costs the common call more than that.
    long double lower = t_lower_sum(k, args[1]);
    if (is_ordinary(lower))
        return lower;
    return far_side(lower, args[1] < 0, [k, args] { return t_small_tail(k, args[1]); });
}

long double fn_dtu(double *args, int32_t *status) {
    Counter k = degrees(args, 0, status);
    if (k == 0)
        return 0.0L;
    if (beyond_sums(k))
        return probability(t_tails_large(k, args[1]).upper);
    long double upper = 1.0L - t_lower_sum(k, args[1]);
    if (is_ordinary(upper))
        return upper;
    return far_side(upper, args[1] > 0, [k, args] { return t_small_tail(k, args[1]); });
}

long double fn_dcu(double *args, int32_t *status) {
    Counter k = degrees(args, 0, status);
    if (k == 0 || !value_in_domain(args[1], status))
        return 0.0L;
    if (beyond_sums(k))
        return probability(chi_square_tails_large(k, args[1]).upper);
    // A sum of positive terms: small tails keep their digits.
    long double upper = chi_square_upper_sum(k, args[1]);
    if (is_ordinary(upper))
        return upper;
    return probability(upper);
}

long double fn_dcl(double *args, int32_t *status) {
    Counter k = degrees(args, 0, status);
    if (k == 0 || !value_in_domain(args[1], status))
        return 0.0L;
    if (beyond_sums(k))
        return probability(chi_square_tails_large(k, args[1]).lower);
    long double lower = 1.0L - chi_square_upper_sum(k, args[1]);
    if (is_ordinary(lower))
        return lower;
    return far_side(lower, true, [k, args] { return chi_square_small_lower(k, args[1]); });
}

long double fn_dfu(double *args, int32_t *status) {
    Counter m = degrees(args, 0, status);
    if (m == 0)
        return 0.0L;
    Counter n = degrees(args, 1, status);
    if (n == 0 || !value_in_domain(args[2], status))
        return 0.0L;
    if (beyond_sums(m) || beyond_sums(n))
        return probability(f_tails_large(m, n, args[2]).upper);
    long double upper = f_upper_sum(m, n, args[2]);
    if (is_ordinary(upper))
        return upper;
    // An even m sums positive terms; an odd one takes a complement or a
    // difference.
    return far_f_side(upper, is_odd(m), [m, n, args] { return f_small_upper(m, n, args[2]); });
}

long double fn_dfl(double *args, int32_t *status) {
    Counter m = degrees(args, 0, status);
    if (m == 0)
        return 0.0L;
    Counter n = degrees(args, 1, status);
    if (n == 0 || !value_in_domain(args[2], status))
        return 0.0L;
    long double f = args[2];
    if (f == 0)
        return 0.0L;
    if (beyond_sums(m) || beyond_sums(n))
        return probability(f_tails_large(m, n, f).lower);
    // The lower tail of F(m, n) at f is the upper tail of F(n, m) at 1/f.
    long double lower = f_upper_sum(n, m, 1.0L / f);
    if (is_ordinary(lower))
        return lower;
    return far_f_side(lower, is_odd(n), [m, n, args] { return f_small_lower(m, n, args[2]); });
}

}  // namespace qv
