// SPDX-License-Identifier: MIT
// Number conversions that read the text the same way under every process
// locale: the decimal point is always '.', digits are always ASCII.
#pragma once

#include <cstdint>

namespace qv {

// strtod in the "C" locale: *end is set past the characters converted.
double c_strtod(const char *text, const char **end);

// strtoul in the "C" locale for radix 2, 8, 10 or 16, its result limited to
// 32 bits (a larger value gives 4294967295).
uint32_t c_strtou32(const char *text, int radix, const char **end);

// atoi, saturated to the int range instead of overflowing.
int c_atoi(const char *text);

}  // namespace qv
