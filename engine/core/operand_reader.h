// SPDX-License-Identifier: MIT
// The operand reader: one token at the current position turned into a value,
// as a memory register, a keyword, or a number.
#pragma once

#include <cstdint>

#include "quorvex35.h"
#include "token.h"

namespace qv {

// read_memory_ref's answer for a token with neither '[' nor ']'.
inline constexpr int32_t kNotAReference = 1;
// radix_of's answer for a token without a valid radix suffix.
inline constexpr int kNoRadix = 0;

// A name or number token as the text spells it, white space dropped.
struct Token {
    char text[kTokenLength + 1] = {};
    int length = 0;

    bool full() const { return length == kTokenLength; }
    void append(char c) {
        text[length++] = c;
        text[length] = '\0';
    }
};

// Gathers the token at *position: non-blank characters up to a DELIM
// character, NUL or a full token, then the white space after it. Returns 0,
// CALC_ERR_SYNTAX for an empty token or CALC_ERR_TOO_LONG for one that a full
// buffer cut short; the position moves past what was read in every case.
int32_t read_token(const char **position, Token *token);

// A token that does not start with a digit and is no register or keyword:
// converts it as a number, continuing an exponent across its sign from
// *position. Reads only; on 0 the number is in *out.
int32_t read_number(Token *token, const char **position, double *out);

// For a token with '[' or ']': 0 and the register's index (0 for A) when it
// is exactly [L], else CALC_ERR_MEMORY; kNotAReference for any other token.
int32_t register_index(const char *token, int *index);

// Reads one operand with the evaluating reader (evaluator.cpp); on 0 its
// value is in request->value and the position stands after the token and the
// white space that follows it.
int32_t read_operand(CalcRequest *request);

// [L] with L a letter of either case: register L through *out, 0; any other
// use of '[' or ']', or no register array: CALC_ERR_MEMORY.
int32_t read_memory_ref(const char *token, const double *memory, double *out);

// 2, 8, 10 or 16 for a token of digits valid in that radix followed by the
// suffix B, O, D or H (either case); otherwise kNoRadix.
int radix_of(const char *token);
// The same for a token whose length is known.
int radix_of(const char *token, int length);

}  // namespace qv
