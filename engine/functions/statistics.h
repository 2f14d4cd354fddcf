// SPDX-License-Identifier: MIT
// Functions over the caller's memory registers: statistics and the linear-equation solver.
#pragma once

#include <cstdint>

#include "quorvex35.h"

namespace qv {

long double fn_sum(CalcRequest *request, double *args, int32_t *status);
long double fn_mean(CalcRequest *request, double *args, int32_t *status);
long double fn_variance(CalcRequest *request, double *args, int32_t *status);
long double fn_sd(CalcRequest *request, double *args, int32_t *status);
long double fn_lequ(CalcRequest *request, double *args, int32_t *status);

}  // namespace qv
