// SPDX-License-Identifier: MIT
// The evaluator: one parenthesis level at a time, read as a flat list of
// operands and operator codes, reduced by precedence when the level ends.
// The reading itself is level_reader.h; here each value is computed as soon
// as it is read.
#pragma once

#include <cstdint>

#include "level_reader.h"
#include "quorvex35.h"

namespace qv {

// Reads one level at the current position; on 0 its value is in
// request->value and the position stands on the NUL, ')', ',' or '}' that
// ended it, not consumed.
int32_t evaluate(CalcRequest *request);

// The constant or function call that token names, its value in
// request->value; kNoKeyword when the keyword table has no such name.
int32_t call_keyword(CalcRequest *request, const char *token);

}  // namespace qv
