/* SPDX-License-Identifier: MIT */
/* The public header as a C program sees it: it compiles as C, and both entry
 * points answer through the shared library. */
#include "quorvex35.h"

#include <stdio.h>

int main(void) {
    double memory[26] = {0};
    double result = -1.0;
    CalcRequest request = {0};
    memory[1] = 2.5;
    request.text = "[B]*x";
    request.memory = memory;
    request.x = 4.0;
    if (Quorvex(&request) != CALC_OK || request.value != 10.0) {
        fprintf(stderr, "Quorvex gave %g\n", request.value);
        return 1;
    }
    if (bQuorvex("1/0", NULL, 0.0, 0.0, &result) != CALC_ERR_DIV_ZERO || result != 0.0) {
        fprintf(stderr, "bQuorvex gave %g\n", result);
        return 1;
    }
    return 0;
}
