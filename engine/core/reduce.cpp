// SPDX-License-Identifier: MIT
// Reduction of one parenthesis level: the precedence levels applied in turn,
// each from left to right, then the final pass of bitwise or.
#include <cstring>

#include "operator_arithmetic.h"
#include "operators.h"

namespace qv {
namespace {

// Removes code j and operand j + 1 once operand j holds their result.
void close_gap(double *operands, char *codes, int j, int *nvals, int *nops) {
    std::memmove(operands + j + 1, operands + j + 2, sizeof *operands * (*nvals - j - 2));
    std::memmove(codes + j, codes + j + 1, sizeof *codes * (*nops - j - 1));
    --*nvals;
    --*nops;
}

}  // namespace

int32_t reduce(double *result, double *operands, char *codes, int nvals, int nops) {
    for (const PrecedenceLevel &level : kPrecedenceLevels) {
        int j = 0;
        while (j < nops) {
            // A not code here stood between two operands: "1!2" has no meaning.
            if (codes[j] == kNot)
                return CALC_ERR_SYNTAX;
            if (!level.has(codes[j])) {
                ++j;
                continue;
            }
            if (int32_t code = apply_operator(codes[j], &operands[j], operands[j + 1]))
                return code;
            close_gap(operands, codes, j, &nvals, &nops);
        }
    }
    double value = operands[0];
    for (int i = 0; i < nops; ++i)
        if (codes[i] == kBitOr)
            op_bit_or(&value, operands[i + 1]);
    *result = value;
    return CALC_OK;
}

}  // namespace qv
