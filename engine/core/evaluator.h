// The evaluator: one parenthesis level at a time, read as a flat list of
// operands and operator codes, reduced by precedence when the level ends.
#pragma once

#include <cstdint>

#include "quorvex35.h"

namespace qv {

// How deeply parentheses, brace lists and function calls may nest, each
// counting one level; entering one level more gives CALC_ERR_PAREN.
inline constexpr int kMaxNesting = 256;

// call_keyword's answer for a token that names nothing (never a result code).
inline constexpr int32_t kNoKeyword = 1;

// Reads one level at the current position; on 0 its value is in
// request->value and the position stands on the NUL, ')', ',' or '}' that
// ended it, not consumed.
int32_t evaluate(CalcRequest *request);

// The constant or function call that token names, its value in
// request->value; kNoKeyword when the keyword table has no such name.
int32_t call_keyword(CalcRequest *request, const char *token);

// The brace form, entered on '{'; on 0 the closing '}' is consumed.
int32_t fold_list(CalcRequest *request);

}  // namespace qv
