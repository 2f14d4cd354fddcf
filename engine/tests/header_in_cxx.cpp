// SPDX-License-Identifier: MIT
// The public header as a C++ program of any age sees it: it compiles as
// C++98 as well as C++20, and both entry points answer through the shared
// library. Only what C++98 has is used here.
#include "quorvex35.h"

#include <cstdio>

int main() {
    double memory[26] = {0};
    memory[2] = 4.0;
    CalcRequest request = CalcRequest();
    request.text = "[C]^2 + x";
    request.memory = memory;
    request.x = 0.5;
    if (Quorvex(&request) != CALC_OK || request.value != 16.5) {
        std::fprintf(stderr, "Quorvex gave %g\n", request.value);
        return 1;
    }
    double result = -1.0;
    if (bQuorvex("sqrt(-1)", NULL, 0.0, 0.0, &result) != CALC_ERR_CALL || result != 0.0) {
        std::fprintf(stderr, "bQuorvex gave %g\n", result);
        return 1;
    }
    return 0;
}
