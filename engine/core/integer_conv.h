// SPDX-License-Identifier: MIT
// Doubles to 32-bit integers, as the bitwise operators and integer arguments see them.
#pragma once

#include <cmath>
#include <cstdint>

namespace qv {

// Truncate toward zero to a signed 64-bit integer (anything outside that range,
// and NaN, is -2^63) and keep the low 32 bits.
inline uint32_t to_uint32(double d) {
    double t = std::trunc(d);
    // -2^63 is representable; 2^63 is the first value that is not.
    if (!(t >= -9223372036854775808.0 && t < 9223372036854775808.0))
        return 0;  // low 32 bits of -2^63
    return static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(t)));
}

// The same 32 bits read as signed (out of 64-bit range gives 0, as above).
inline int32_t to_int32(double d) { return static_cast<int32_t>(to_uint32(d)); }

}  // namespace qv
