// SPDX-License-Identifier: MIT
// The reduction plan of one parenthesis level, written once for both
// back-ends: the precedence levels applied in turn, each from left to right,
// then the final pass of bitwise or. The evaluator applies each step to
// values (reduce.cpp), the recorder writes down the instruction for it
// (program_compiler.cpp); both take the same steps in the same order.
#pragma once

#include <cstdint>
#include <cstring>
#include <iterator>

#include "operators.h"
#include "quorvex35.h"

namespace qv {
namespace reduce_detail {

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
inline constexpr LevelBits kLevelBits;

}  // namespace reduce_detail

// Collapses nvals operands and nops = nvals - 1 codes into operands[0], in
// place. apply(code, &left, right) combines two neighbouring operands into
// the left one and returns 0 or the code that ends the reduction. A '!' met
// by the scan of the first level gives CALC_ERR_SYNTAX, after the steps to
// its left: between two operands it has no meaning ("1!2").
template <typename Operand, typename Apply>
[[gnu::always_inline]] inline int32_t reduce_level(Operand *operands, char *codes, int nvals,
                                                   int nops, Apply &&apply) {
    // A level none of whose codes is in the list is passed over, unless a not
    // code is there: the scan of the first level meets it and fails.
    unsigned present = 0;
    bool has_not = false;
    for (int i = 0; i < nops; ++i) {
        present |= reduce_detail::kLevelBits.of[static_cast<unsigned char>(codes[i]) & 127];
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
            if (codes[j] == kNot)
                return CALC_ERR_SYNTAX;
            if (!level.has(codes[j])) {
                ++j;
                continue;
            }
            if (int32_t code = apply(codes[j], &operands[j], operands[j + 1]))
                return code;
            // Code j and operand j + 1 are spent.
            std::memmove(operands + j + 1, operands + j + 2, sizeof *operands * (nvals - j - 2));
            std::memmove(codes + j, codes + j + 1, sizeof *codes * (nops - j - 1));
            --nvals;
            --nops;
        }
    }
    for (int i = 0; i < nops; ++i)
        if (codes[i] == kBitOr)
            if (int32_t code = apply(kBitOr, &operands[0], operands[i + 1]))
                return code;
    return CALC_OK;
}

}  // namespace qv
