// SPDX-License-Identifier: MIT
// sin, cos and tan from the platform's C library, in double precision. Each
// platform file says where they come from: the routines must reduce their
// argument exactly, also near multiples of pi and far beyond 2^63.
#pragma once

namespace qv {

double platform_sin(double x);
double platform_cos(double x);
double platform_tan(double x);

}  // namespace qv
