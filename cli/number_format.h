// SPDX-License-Identifier: MIT
// Values as the command prints them.
#pragma once

#include <string>

namespace quorvex_cli {

struct NumberFormat {
    int base = 10;   // 2, 8 or 16: whole numbers of up to 32 bits in radix notation
    int digits = 0;  // significant digits; 0: the shortest round-trip text
};

// The printed form: negative zero as "0"; whole numbers whose magnitude fits
// in 32 bits in the engine's radix notation when base is 2, 8 or 16 ("1010b",
// "17o", "0FFh"); everything else in decimal.
std::string format_number(double value, const NumberFormat &format = {});

// The shortest decimal text that reads back as the same double, sign of zero
// included, as the engine reads it back (its exponents always carry a sign).
std::string shortest_text(double value);

}  // namespace quorvex_cli
