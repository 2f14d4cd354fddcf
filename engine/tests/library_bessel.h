// SPDX-License-Identifier: MIT
// The C library's Bessel functions of integer order, jn and yn, that the
// tests measure the engine's against.
#pragma once

#include <cmath>

#if defined(_WIN32)
// MinGW declares the POSIX Bessel functions only outside strict ISO mode,
// which the engine's own sources turn on and the tests do not.
extern "C" double jn(int, double);
extern "C" double yn(int, double);
#endif
