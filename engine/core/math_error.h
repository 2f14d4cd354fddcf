// The pending math error: set when a math-library routine reports a range
// error (overflow or underflow), read and cleared by the evaluator around each
// reduction and each function call, under the engine lock.
#pragma once

#include <cerrno>
#include <cstdint>

namespace qv {

void clear_math_error();
// 0, or CALC_ERR_OVERFLOW when a range error was noted since the last clear.
int32_t pending_math_error();
void note_range_error();

// Runs one call into the math library and notes a range error it reports.
// Plain arithmetic never goes through here: only the routines that the
// library itself computes.
template <typename Call>
inline auto library_call(Call &&call) {
    errno = 0;
    auto result = call();
    if (errno == ERANGE)
        note_range_error();
    return result;
}

}  // namespace qv
