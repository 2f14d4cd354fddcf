// SPDX-License-Identifier: MIT
// Integer functions: factorials and counts, divisors, 32-bit bit tests, double-word channel
// arithmetic.
#pragma once

#include <cstdint>

#include "quorvex35.h"

namespace qv {

long double fn_fact(double *args, int32_t *status);
long double fn_perm(double *args, int32_t *status);
long double fn_cmb(double *args, int32_t *status);
long double fn_gcm(double *args, int32_t *status);
long double fn_lcm(double *args, int32_t *status);
long double fn_not(double *args, int32_t *status);
long double fn_msb(double *args, int32_t *status);
long double fn_lsb(double *args, int32_t *status);
long double fn_mkdw(double *args, int32_t *status);
long double fn_adddw(double *args, int32_t *status);
long double fn_subdw(double *args, int32_t *status);
long double fn_muldw(double *args, int32_t *status);
long double fn_divdw(double *args, int32_t *status);

}  // namespace qv
