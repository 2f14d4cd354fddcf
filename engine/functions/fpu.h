// Functions computed directly in extended precision rather than through the
// math library's routines, so that they never report a range error: an
// overflow shows only as an infinite value. Shared by the elementary functions
// and the distributions.
#pragma once

namespace qv {

long double fpu_sqrt(long double x);
long double fpu_atan(long double x);
long double fpu_atan2(long double y, long double x);
long double fpu_ln(long double x);     // log2(x) * ln 2
long double fpu_log10(long double x);  // log2(x) * log10 2
// e^x as 2^(t - n) * 2^n with t = x * log2 e and n = round(t); 2^(t - n) is
// formed as (2^(t - n) - 1) + 1. Large x gives infinity, very negative x gives 0.
long double fpu_exp(long double x);

}  // namespace qv
