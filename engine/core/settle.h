// SPDX-License-Identifier: MIT
// The one place where a computed value becomes an error, for the evaluator
// and the run of a compiled text alike: a range error that a math-library
// routine reported, else a value that is not finite.
#pragma once

#include <cmath>
#include <cstdint>

#include "math_error.h"
#include "quorvex35.h"

namespace qv {

// What settle gives when no math-library routine ran since the pending error
// was last cleared (a level without '^', a value read as it stands).
inline int32_t finite_or_overflow(double value) {
    return std::isfinite(value) ? CALC_OK : CALC_ERR_OVERFLOW;
}

inline int32_t settle(double value) {
    if (int32_t code = pending_math_error())
        return code;
    return finite_or_overflow(value);
}

}  // namespace qv
