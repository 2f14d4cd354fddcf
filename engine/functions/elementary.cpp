// SPDX-License-Identifier: MIT
// Elementary functions. Domain tests come first, with exact comparisons; a
// failed test leaves its code in *status and returns 0. Results are never
// tested for overflow here: the caller turns an infinite value, or a range
// error noted by library_call, into CALC_ERR_OVERFLOW.
#include "elementary.h"

#include <cmath>
#include <limits>
#include <utility>

#include "bessel_bounds.h"
#include "bessel_large_order.h"
#include "fpu.h"
#include "integer_conv.h"
#include "math_error.h"
#include "operator_arithmetic.h"
#include "platform_trig.h"

namespace qv {
namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kGradsPerRadian = 63.66197723675814;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kRadiansPerGrad = 0.015707963267948967;

long double fail(int32_t *status, int32_t code) {
    *status = code;
    return 0.0L;
}

long double ok(int32_t *status, long double value) {
    *status = CALC_OK;
    return value;
}

}  // namespace

// sin, cos and tan take the platform's double routines, whose argument
// reduction stays exact near multiples of pi and far beyond 2^63, where the
// x87 instructions are off in the last places or meaningless; the result is
// rounded to double anyway. They report no range errors, so they are not run
// through library_call.
long double fn_sin(double *args, int32_t *status) { return ok(status, platform_sin(args[0])); }
long double fn_cos(double *args, int32_t *status) { return ok(status, platform_cos(args[0])); }
long double fn_tan(double *args, int32_t *status) { return ok(status, platform_tan(args[0])); }

long double fn_asin(double *args, int32_t *status) {
    double x = args[0];
    if (x < -1.0 || x > 1.0)
        return fail(status, CALC_ERR_CALL);
    return ok(status, library_call([x] { return std::asin(x); }));
}

long double fn_acos(double *args, int32_t *status) {
    double x = args[0];
    if (x < -1.0 || x > 1.0)
        return fail(status, CALC_ERR_CALL);
    return ok(status, library_call([x] { return std::acos(x); }));
}

long double fn_atan(double *args, int32_t *status) { return ok(status, fpu_atan(args[0])); }

// The first argument is the ordinate.
long double fn_atan2(double *args, int32_t *status) {
    return ok(status, fpu_atan2(args[0], args[1]));
}

long double fn_sinh(double *args, int32_t *status) {
    double x = args[0];
    return ok(status, library_call([x] { return std::sinh(x); }));
}

long double fn_cosh(double *args, int32_t *status) {
    double x = args[0];
    return ok(status, library_call([x] { return std::cosh(x); }));
}

long double fn_tanh(double *args, int32_t *status) {
    double x = args[0];
    return ok(status, library_call([x] { return std::tanh(x); }));
}

// For negative x the mirrored form avoids the cancellation of x + sqrt(x*x + 1).
long double fn_asinh(double *args, int32_t *status) {
    long double x = args[0];
    if (x > 0.0L)
        return ok(status, fpu_ln(x + fpu_sqrt(x * x + 1.0L)));
    if (x < 0.0L)
        return ok(status, -fpu_ln(fpu_sqrt(x * x + 1.0L) - x));
    return ok(status, 0.0L);
}

long double fn_acosh(double *args, int32_t *status) {
    long double x = args[0];
    if (x < 1.0L)
        return fail(status, CALC_ERR_CALL);
    return ok(status, fpu_ln(x + fpu_sqrt(x * x - 1.0L)));
}

long double fn_atanh(double *args, int32_t *status) {
    long double x = args[0];
    if (x <= -1.0L || x >= 1.0L)
        return fail(status, CALC_ERR_CALL);
    if (x == 0.0L)
        return ok(status, 0.0L);
    return ok(status, 0.5L * fpu_ln((1.0L + x) / (1.0L - x)));
}

long double fn_exp(double *args, int32_t *status) { return ok(status, fpu_exp(args[0])); }

long double fn_ln(double *args, int32_t *status) {
    if (args[0] <= 0.0)
        return fail(status, CALC_ERR_CALL);
    return ok(status, fpu_ln(args[0]));
}

long double fn_log(double *args, int32_t *status) {
    if (args[0] <= 0.0)
        return fail(status, CALC_ERR_CALL);
    return ok(status, fpu_log10(args[0]));
}

// logxy(base, x)
long double fn_logxy(double *args, int32_t *status) {
    double base = args[0], x = args[1];
    if (base <= 0.0 || x <= 0.0 || base == 1.0)
        return fail(status, CALC_ERR_CALL);
    return ok(status, fpu_ln(x) / fpu_ln(base));
}

long double fn_sqrt(double *args, int32_t *status) {
    if (args[0] < 0.0)
        return fail(status, CALC_ERR_CALL);
    return ok(status, fpu_sqrt(args[0]));
}

// root(x, n): n need not be whole; a negative x takes an odd or fractional n.
long double fn_root(double *args, int32_t *status) {
    double x = args[0], n = args[1];
    if (n == 0.0 || (x == 0.0 && n < 0.0))
        return fail(status, CALC_ERR_CALL);
    if (x < 0.0 && library_call([n] { return std::fmod(n, 2.0); }) == 0.0)
        return fail(status, CALC_ERR_CALL);
    // The library's double pow, as in pow(): a long double power would carry
    // an underflow or overflow through its wider exponent range without the
    // range error that the double routine reports.
    double inverse = 1.0 / n;
    // Only a negative x loses its sign here: pow keeps that of -0.0.
    double base = x < 0.0 ? -x : x;
    double r = library_call([base, inverse] { return std::pow(base, inverse); });
    return ok(status, x < 0.0 ? -r : r);
}

// The operator's power: one domain test and one rule for the range error.
long double fn_pow(double *args, int32_t *status) {
    double value = args[0];
    if (int32_t code = op_power(&value, args[1]))
        return fail(status, code);
    return ok(status, value);
}

// Scaled iteration that never squares a large number: each step roughly
// triples the correct digits, three steps reach double precision.
long double fn_hypot(double *args, int32_t *status) {
    long double p = std::fabs(static_cast<long double>(args[0]));
    long double q = std::fabs(static_cast<long double>(args[1]));
    if (p < q)
        std::swap(p, q);
    if (q == 0.0L)
        return ok(status, p);
    for (int step = 0; step < 3; ++step) {
        long double ratio = q / p;
        long double r = ratio * ratio;
        long double s = r / (4.0L + r);
        p = p * (1.0L + 2.0L * s);
        q = q * s;
    }
    return ok(status, p);
}

long double fn_abs(double *args, int32_t *status) { return ok(status, std::fabs(args[0])); }

long double fn_sgn(double *args, int32_t *status) {
    double x = args[0];
    return ok(status, x > 0.0 ? 1.0L : x < 0.0 ? -1.0L : 0.0L);
}

long double fn_ceil(double *args, int32_t *status) {
    double x = args[0];
    return ok(status, library_call([x] { return std::ceil(x); }));
}

long double fn_floor(double *args, int32_t *status) {
    double x = args[0];
    return ok(status, library_call([x] { return std::floor(x); }));
}

long double fn_int(double *args, int32_t *status) {
    double x = args[0], whole = 0.0;
    library_call([&] { return std::modf(x, &whole); });
    return ok(status, whole);
}

long double fn_fract(double *args, int32_t *status) {
    double x = args[0], whole = 0.0;
    return ok(status, library_call([&] { return std::modf(x, &whole); }));
}

long double fn_fmod(double *args, int32_t *status) {
    double x = args[0], y = args[1];
    if (y == 0.0)
        return fail(status, CALC_ERR_DIV_ZERO);
    return ok(status, library_call([x, y] { return std::fmod(x, y); }));
}

// Equal arguments give the second.
long double fn_max(double *args, int32_t *status) {
    return ok(status, args[0] > args[1] ? args[0] : args[1]);
}
long double fn_min(double *args, int32_t *status) {
    return ok(status, args[0] < args[1] ? args[0] : args[1]);
}

long double fn_scale(double *args, int32_t *status) {
    double x = args[0];
    int n = to_int32(args[1]);
    return ok(status, library_call([x, n] { return std::ldexp(x, n); }));
}

long double fn_splmnt(double *args, int32_t *status) {
    double x = args[0];
    int exponent = 0;
    return ok(status, library_call([&] { return std::frexp(x, &exponent); }));
}

long double fn_splexp(double *args, int32_t *status) {
    double x = args[0];
    int exponent = 0;
    library_call([&] { return std::frexp(x, &exponent); });
    return ok(status, exponent);
}

long double fn_deg(double *args, int32_t *status) {
    return ok(status, args[0] * kDegreesPerRadian);
}
long double fn_grad(double *args, int32_t *status) { return ok(status, args[0] * kGradsPerRadian); }
long double fn_radd(double *args, int32_t *status) {
    return ok(status, args[0] * kRadiansPerDegree);
}
long double fn_radg(double *args, int32_t *status) { return ok(status, args[0] * kRadiansPerGrad); }

// bessel1(n, x) and bessel2(n, x): the order is the integer part of n.
// Where the result certainly leaves the double range, the library's answer
// is known without its recurrence, which takes one step per order: for J
// zero with a range error, for Y an infinite value. Beyond
// kLargeBesselOrder the functions are our own, of bounded cost; a J that
// underflows there ends as the library's does, in 0 with a range error.
long double fn_bessel1(double *args, int32_t *status) {
    int n = to_int32(args[0]);
    double x = args[1];
    if (bessel1_underflows(n, x)) {
        note_range_error();
        return ok(status, 0.0L);
    }
    if (bessel_order_is_large(n)) {
        long double j = bessel1_large_order(n, x);
        if (static_cast<double>(j) == 0 && std::isfinite(x) && x != 0) {
            note_range_error();
            return ok(status, 0.0L);
        }
        return ok(status, j);
    }
    return ok(status, library_call([n, x] { return jn(n, x); }));
}

long double fn_bessel2(double *args, int32_t *status) {
    int n = to_int32(args[0]);
    double x = args[1];
    if (x <= 0.0)
        return fail(status, CALC_ERR_CALL);
    if (bessel2_overflows(n, x))
        return ok(status, -std::numeric_limits<long double>::infinity());
    if (bessel_order_is_large(n))
        return ok(status, bessel2_large_order(n, x));
    return ok(status, library_call([n, x] { return yn(n, x); }));
}

}  // namespace qv
