// SPDX-License-Identifier: MIT
// The contract between the evaluator and every function of the library.
#pragma once

#include <cstdint>

#include "quorvex35.h"

namespace qv {

inline constexpr int kMaxArgs = 5;

// args: the evaluated arguments in text order (scratch the handler may overwrite).
// status: 0 on entry; the handler leaves 0 or writes a negative result code,
// in which case it returns 0.0. Values are returned in extended precision;
// the caller rounds them to double.
using Handler = long double (*)(double *args, int32_t *status);
using ListHandler = long double (*)(CalcRequest *request, double *args, int32_t *status);

// A handler's value as a double routine's of its one argument, exactly (a
// double widened to extended precision and rounded back is itself), for a
// handler that always succeeds: a run calls the routine without the
// handler's frame, status and extended result.
using DoubleRoutineFunction = double (*)(double);

}  // namespace qv
