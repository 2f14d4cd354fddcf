// SPDX-License-Identifier: MIT
// The pending math error: set when a math-library routine reports a range
// error (overflow or underflow), read and cleared by the evaluator around each
// reduction and each function call. Each thread has its own (the routines
// report on the calling thread), so no lock guards it.
#pragma once

#include <cerrno>
#include <cfenv>
#include <cstdint>

#include "quorvex35.h"
#include "thread_state.h"

namespace qv {

inline void clear_math_error() { set_this_threads_math_error(CALC_OK); }
// 0, or CALC_ERR_OVERFLOW when a range error was noted since the last clear.
inline int32_t pending_math_error() { return this_threads_math_error(); }
inline void note_range_error() { set_this_threads_math_error(CALC_ERR_OVERFLOW); }

// A range error as glibc reports it: errno set to ERANGE when a result
// overflows, or underflows to zero. MinGW's routines mostly leave errno alone
// and only raise the floating-point flags, so on Windows a zero result with
// the underflow flag counts too (an overflow ends in a non-finite value,
// which the evaluator catches anyway).
inline void start_range_check() {
    errno = 0;
#if defined(_WIN32)
    std::feclearexcept(FE_UNDERFLOW);
#endif
}

inline bool range_error_since_start([[maybe_unused]] long double result) {
    if (errno == ERANGE)
        return true;
#if defined(_WIN32)
    return result == 0.0L && std::fetestexcept(FE_UNDERFLOW) != 0;
#else
    return false;
#endif
}

// Runs one call into the math library and notes a range error it reports.
// Plain arithmetic never goes through here: only the routines that the
// library itself computes.
template <typename Call> inline auto library_call(Call &&call) {
    start_range_check();
    auto result = call();
    if (range_error_since_start(result))
        note_range_error();
    return result;
}

}  // namespace qv
