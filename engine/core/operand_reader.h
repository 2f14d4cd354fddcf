// The operand reader: one token at the current position turned into a value,
// as a memory register, a keyword, or a number.
#pragma once

#include <cstdint>

#include "quorvex35.h"

namespace qv {

// read_memory_ref's answer for a token with neither '[' nor ']'.
inline constexpr int32_t kNotAReference = 1;
// radix_of's answer for a token without a valid radix suffix.
inline constexpr int kNoRadix = 0;

// Reads one operand; on 0 its value is in request->value and the position
// stands after the token and the white space that follows it.
int32_t read_operand(CalcRequest *request);

// [L] with L a letter of either case: register L through *out, 0; any other
// use of '[' or ']', or no register array: CALC_ERR_MEMORY.
int32_t read_memory_ref(const char *token, const double *memory, double *out);

// 2, 8, 10 or 16 for a token of digits valid in that radix followed by the
// suffix B, O, D or H (either case); otherwise kNoRadix.
int radix_of(const char *token);

}  // namespace qv
