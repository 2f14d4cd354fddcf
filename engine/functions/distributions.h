// SPDX-License-Identifier: MIT
// Gamma and the tails of the normal, t, chi-square and F distributions.
#pragma once

#include <cstdint>

#include "quorvex35.h"

namespace qv {

long double fn_gamma(double *args, int32_t *status);
long double fn_dnl(double *args, int32_t *status);
long double fn_dnu(double *args, int32_t *status);
long double fn_dtl(double *args, int32_t *status);
long double fn_dtu(double *args, int32_t *status);
long double fn_dcl(double *args, int32_t *status);
long double fn_dcu(double *args, int32_t *status);
long double fn_dfl(double *args, int32_t *status);
long double fn_dfu(double *args, int32_t *status);

}  // namespace qv
