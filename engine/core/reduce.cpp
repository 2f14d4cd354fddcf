// Reduction of one parenthesis level: the precedence levels applied in turn,
// each from left to right, then the final pass of bitwise or.
#include <array>
#include <cstring>

#include "integer_conv.h"
#include "operator_arithmetic.h"
#include "operators.h"

namespace qv {
namespace {

// Returned by a level function for a code that is not one of its own.
constexpr int32_t kOtherLevel = -1;

using LevelFunction = int32_t (*)(double *left, double right, char code);

int32_t level_power(double *left, double right, char code) {
    return code == kPower ? op_power(left, right) : kOtherLevel;
}

int32_t level_multiplicative(double *left, double right, char code) {
    switch (code) {
    case kRemainder: return op_remainder(left, right);
    case kMultiply: return op_multiply(left, right);
    case kDivide: return op_divide(left, right);
    default: return kOtherLevel;
    }
}

int32_t level_additive(double *left, double right, char code) {
    switch (code) {
    case kAdd: return op_add(left, right);
    case kSubtract: return op_subtract(left, right);
    default: return kOtherLevel;
    }
}

int32_t level_shift(double *left, double right, char code) {
    switch (code) {
    case kShiftLeft: return op_shift_left(left, right);
    case kShiftRight: return op_shift_right(left, right);
    default: return kOtherLevel;
    }
}

int32_t truth(double *left, bool holds) {
    *left = holds ? 1.0 : 0.0;
    return CALC_OK;
}

int32_t level_relational(double *left, double right, char code) {
    switch (code) {
    case kLess: return truth(left, *left < right);
    case kGreater: return truth(left, *left > right);
    case kLessEqual: return truth(left, *left <= right);
    case kGreaterEqual: return truth(left, *left >= right);
    default: return kOtherLevel;
    }
}

int32_t level_equality(double *left, double right, char code) {
    switch (code) {
    case kEqual: return truth(left, *left == right);
    case kNotEqual: return truth(left, *left != right);
    default: return kOtherLevel;
    }
}

int32_t level_bit_and(double *left, double right, char code) {
    return code == kBitAnd ? op_bit_and(left, right) : kOtherLevel;
}

int32_t level_bit_xor(double *left, double right, char code) {
    return code == kBitXor ? op_bit_xor(left, right) : kOtherLevel;
}

// ORDER: from the level that binds tightest; bitwise or is the final pass.
constexpr std::array<LevelFunction, 8> kLevels = {
    level_power,      level_multiplicative, level_additive, level_shift,
    level_relational, level_equality,       level_bit_and,  level_bit_xor,
};

// Removes code j and operand j + 1 once operand j holds their result.
void close_gap(double *operands, char *codes, int j, int *nvals, int *nops) {
    std::memmove(operands + j + 1, operands + j + 2, sizeof *operands * (*nvals - j - 2));
    std::memmove(codes + j, codes + j + 1, sizeof *codes * (*nops - j - 1));
    --*nvals;
    --*nops;
}

}  // namespace

int32_t reduce(double *result, double *operands, char *codes, int nvals, int nops) {
    for (LevelFunction level : kLevels) {
        int j = 0;
        while (j < nops) {
            // A not code here stood between two operands: "1!2" has no meaning.
            if (codes[j] == kNot)
                return CALC_ERR_SYNTAX;
            int32_t code = level(&operands[j], operands[j + 1], codes[j]);
            if (code == kOtherLevel) {
                ++j;
                continue;
            }
            if (code != CALC_OK)
                return code;
            close_gap(operands, codes, j, &nvals, &nops);
        }
    }
    double value = operands[0];
    for (int i = 0; i < nops; ++i)
        if (codes[i] == kBitOr)
            value = static_cast<double>(to_uint32(operands[i + 1]) | to_uint32(value));
    *result = value;
    return CALC_OK;
}

}  // namespace qv
