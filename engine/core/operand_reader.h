// SPDX-License-Identifier: MIT
// The operand reader: one token at the current position turned into a value,
// as a memory register, a keyword, or a number.
#pragma once

#include <cstdint>

#include "quorvex35.h"
#include "token.h"

namespace qv {

// register_index's answer for a token with neither '[' nor ']'.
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

// A token that names no register and no keyword (so every token that starts
// with a digit): converts it as a number, continuing an exponent across its sign from
// *position. Reads only; on 0 the number is in *out.
int32_t read_number(Token *token, const char **position, double *out);

// For a token with '[' or ']': 0 and the register's index (0 for A) when it
// is exactly [L], else CALC_ERR_MEMORY; kNotAReference for any other token.
int32_t register_index(const char *token, int *index);

// 2, 8, 10 or 16 for a token of digits valid in that radix followed by the
// suffix B, O, D or H (either case); otherwise kNoRadix.
int radix_of(const char *token);
// The same for a token whose length is known.
int radix_of(const char *token, int length);

}  // namespace qv
