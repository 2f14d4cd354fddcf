// SPDX-License-Identifier: MIT
// Elementary functions: trigonometric, hyperbolic, exponential and logarithmic, roots, rounding,
// angle units, binary scaling, Bessel.
#pragma once

#include <cstdint>

#include "quorvex35.h"

namespace qv {

long double fn_sin(double *args, int32_t *status);
long double fn_cos(double *args, int32_t *status);
long double fn_tan(double *args, int32_t *status);
long double fn_asin(double *args, int32_t *status);
long double fn_acos(double *args, int32_t *status);
long double fn_atan(double *args, int32_t *status);
long double fn_atan2(double *args, int32_t *status);
long double fn_sinh(double *args, int32_t *status);
long double fn_cosh(double *args, int32_t *status);
long double fn_tanh(double *args, int32_t *status);
long double fn_asinh(double *args, int32_t *status);
long double fn_acosh(double *args, int32_t *status);
long double fn_atanh(double *args, int32_t *status);
long double fn_exp(double *args, int32_t *status);
long double fn_ln(double *args, int32_t *status);
long double fn_log(double *args, int32_t *status);
long double fn_logxy(double *args, int32_t *status);
long double fn_sqrt(double *args, int32_t *status);
long double fn_root(double *args, int32_t *status);
long double fn_pow(double *args, int32_t *status);
long double fn_hypot(double *args, int32_t *status);
long double fn_abs(double *args, int32_t *status);
long double fn_sgn(double *args, int32_t *status);
long double fn_ceil(double *args, int32_t *status);
long double fn_floor(double *args, int32_t *status);
long double fn_int(double *args, int32_t *status);
long double fn_fract(double *args, int32_t *status);
long double fn_fmod(double *args, int32_t *status);
long double fn_max(double *args, int32_t *status);
long double fn_min(double *args, int32_t *status);
long double fn_scale(double *args, int32_t *status);
long double fn_splmnt(double *args, int32_t *status);
long double fn_splexp(double *args, int32_t *status);
long double fn_deg(double *args, int32_t *status);
long double fn_grad(double *args, int32_t *status);
long double fn_radd(double *args, int32_t *status);
long double fn_radg(double *args, int32_t *status);
long double fn_bessel1(double *args, int32_t *status);
long double fn_bessel2(double *args, int32_t *status);

}  // namespace qv
