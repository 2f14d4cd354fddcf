// SPDX-License-Identifier: MIT
// Reduction of one parenthesis level on values: the plan of reduce.h with
// the operators' arithmetic.
#include "reduce.h"

#include "operator_arithmetic.h"
#include "operators.h"

namespace qv {

int32_t reduce(double *result, double *operands, char *codes, int nvals, int nops) {
    const int32_t code =
        reduce_level(operands, codes, nvals, nops, [](char op, double *left, double right) {
            return apply_operator(op, left, right);
        });
    if (code == CALC_OK)
        *result = operands[0];
    return code;
}

}  // namespace qv
