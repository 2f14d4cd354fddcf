// SPDX-License-Identifier: MIT
// sin, cos and tan from the platform's C library, in double precision. Each
// platform file says where they come from: the routines must reduce their
// argument exactly, also near multiples of pi and far beyond 2^63.
#pragma once

#include <math.h>

namespace qv {

double platform_sin(double x);
double platform_cos(double x);
double platform_tan(double x);

// The same routines for a call through a pointer. On POSIX they are the C
// library's own functions, so that such a call goes to them directly rather
// than through a function of ours and the library's call stub.
using PlatformRoutine = double (*)(double);
#if defined(_WIN32)
inline constexpr PlatformRoutine kPlatformSin = platform_sin;
inline constexpr PlatformRoutine kPlatformCos = platform_cos;
inline constexpr PlatformRoutine kPlatformTan = platform_tan;
#else
inline constexpr PlatformRoutine kPlatformSin = ::sin;
inline constexpr PlatformRoutine kPlatformCos = ::cos;
inline constexpr PlatformRoutine kPlatformTan = ::tan;
#endif

}  // namespace qv
