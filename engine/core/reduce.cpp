// SPDX-License-Identifier: MIT
// Reduction of one parenthesis level: the precedence levels applied in turn,
// each from left to right, then the final pass of bitwise or.
#include <cstdint>
#include <cstring>
#include <iterator>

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

// Which precedence level each code belongs to, as a bit; 0 for any other code.
struct LevelBits {
    uint8_t of[128] = {};
    constexpr LevelBits() {
        for (int l = 0; l < static_cast<int>(std::size(kPrecedenceLevels)); ++l)
            for (int i = 0; i < kPrecedenceLevels[l].count; ++i)
                of[static_cast<unsigned char>(kPrecedenceLevels[l].codes[i]) & 127] =
                    static_cast<uint8_t>(1u << l);
    }
};
constexpr LevelBits kLevelBits;

}  // namespace

int32_t reduce(double *result, double *operands, char *codes, int nvals, int nops) {
    // A level none of whose codes is in the list is passed over, unless a not
    // code is there: the scan of the first level meets it and fails.
    unsigned present = 0;
    bool has_not = false;
    for (int i = 0; i < nops; ++i) {
        present |= kLevelBits.of[static_cast<unsigned char>(codes[i]) & 127];
        has_not = has_not || codes[i] == kNot;
    }
    if (has_not)
        present = ~0u;
    for (int l = 0; l < static_cast<int>(std::size(kPrecedenceLevels)); ++l) {
        if (!(present & (1u << l)))
            continue;
        const PrecedenceLevel &level = kPrecedenceLevels[l];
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
