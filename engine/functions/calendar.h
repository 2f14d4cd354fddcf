// SPDX-License-Identifier: MIT
// Julian and Gregorian dates, the clock, and the pseudo-random generator.
#pragma once

#include <cstdint>

#include "quorvex35.h"

namespace qv {

long double fn_juliandate(double *args, int32_t *status);
long double fn_gregoriandate(double *args, int32_t *status);
long double fn_loctime(double *args, int32_t *status);
long double fn_utctime(double *args, int32_t *status);
long double fn_randomize(double *args, int32_t *status);
long double fn_rnd(double *args, int32_t *status);

}  // namespace qv
