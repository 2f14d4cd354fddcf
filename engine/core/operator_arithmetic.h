// SPDX-License-Identifier: MIT
// The arithmetic of every binary operator, the one set of functions that the
// reduction of a level, the brace form and the run of a compiled text all
// call. Each replaces *left by (left op right) and returns 0 or an error code.
// Overflow of +, -, * and / is not looked at here: the finiteness test at the
// end of each level catches the infinity it produces.
#pragma once

#include <cerrno>
#include <cmath>
#include <cstdint>

#include "integer_conv.h"
#include "math_error.h"
#include "operators.h"
#include "quorvex35.h"
#include "small_power.h"

namespace qv {

namespace detail {

// Whether modf would find a non-zero fraction in d, without the call: from
// 2^52 on every double is whole, and so are the infinities; a NaN's fraction
// is a NaN; below that the conversion to a 64-bit integer truncates exactly.
inline bool has_fraction(double d) {
    if (!(std::fabs(d) < 4503599627370496.0))
        return std::isnan(d);
    return static_cast<double>(static_cast<int64_t>(d)) != d;
}

inline int32_t power_domain(double base, double exponent) {
    // !(exponent > 0) also refuses a NaN exponent.
    if (base == 0.0 && !(exponent > 0.0))
        return CALC_ERR_CALL;
    if (base < 0.0 && has_fraction(exponent))
        return CALC_ERR_CALL;
    return CALC_OK;
}

inline int32_t assign(double *left, double value) {
    *left = value;
    return CALC_OK;
}

inline int32_t truth(double *left, bool holds) { return assign(left, holds ? 1.0 : 0.0); }

inline double from_bits(uint32_t bits) { return static_cast<double>(bits); }

}  // namespace detail

// The library's pow for arguments its domain admits, the small whole powers
// without its call; *range_error tells whether the library reported a range
// error.
[[gnu::always_inline]] inline double library_power(double base, double exponent,
                                                   bool *range_error) {
    double power;
    if (small_whole_power(base, exponent, &power)) {
        *range_error = false;
        return power;
    }
    start_range_check();
    power = std::pow(base, exponent);
    *range_error = range_error_since_start(power);
    return power;
}

// pow after its domain tests; *range_error tells whether the library
// reported a range error. What the two rules below share.
inline int32_t op_power_ranged(double *left, double right, bool *range_error) {
    *range_error = false;
    if (int32_t code = detail::power_domain(*left, right))
        return code;
    *left = library_power(*left, right, range_error);
    return CALC_OK;
}

// pow, its range errors noted as the pending math error.
inline int32_t op_power(double *left, double right) {
    bool range_error;
    const int32_t code = op_power_ranged(left, right, &range_error);
    if (range_error)
        note_range_error();
    return code;
}

// pow, its range errors returned as -10 at once (the brace form's rule).
inline int32_t op_power_checked(double *left, double right) {
    bool range_error;
    const int32_t code = op_power_ranged(left, right, &range_error);
    return code != CALC_OK ? code : range_error ? CALC_ERR_OVERFLOW : CALC_OK;
}

inline int32_t op_multiply(double *left, double right) {
    return detail::assign(left, right * *left);
}

inline int32_t op_divide(double *left, double right) {
    return right == 0.0 ? CALC_ERR_DIV_ZERO : detail::assign(left, *left / right);
}

inline int32_t op_remainder(double *left, double right) {
    return right == 0.0 ? CALC_ERR_DIV_ZERO : detail::assign(left, std::fmod(*left, right));
}

inline int32_t op_add(double *left, double right) { return detail::assign(left, right + *left); }
inline int32_t op_subtract(double *left, double right) {
    return detail::assign(left, *left - right);
}

inline int32_t op_shift_left(double *left, double right) {
    return detail::assign(left, detail::from_bits(to_uint32(*left) << (to_uint32(right) % 32)));
}

inline int32_t op_shift_right(double *left, double right) {
    return detail::assign(left, detail::from_bits(to_uint32(*left) >> (to_uint32(right) % 32)));
}

inline int32_t op_less(double *left, double right) { return detail::truth(left, *left < right); }
inline int32_t op_greater(double *left, double right) { return detail::truth(left, *left > right); }
inline int32_t op_less_equal(double *left, double right) {
    return detail::truth(left, *left <= right);
}
inline int32_t op_greater_equal(double *left, double right) {
    return detail::truth(left, *left >= right);
}
inline int32_t op_equal(double *left, double right) { return detail::truth(left, *left == right); }
inline int32_t op_not_equal(double *left, double right) {
    return detail::truth(left, *left != right);
}

inline int32_t op_bit_and(double *left, double right) {
    return detail::assign(left, detail::from_bits(to_uint32(right) & to_uint32(*left)));
}

inline int32_t op_bit_or(double *left, double right) {
    return detail::assign(left, detail::from_bits(to_uint32(right) | to_uint32(*left)));
}

inline int32_t op_bit_xor(double *left, double right) {
    return detail::assign(left, detail::from_bits(to_uint32(right) ^ to_uint32(*left)));
}

// The binary operator that code stands for. The not code has no left operand
// to take: "1!2" is a syntax error when its level reaches it.
[[gnu::always_inline]] inline int32_t apply_operator(char code, double *left, double right) {
    switch (code) {
    case kPower:
        return op_power(left, right);
    case kRemainder:
        return op_remainder(left, right);
    case kMultiply:
        return op_multiply(left, right);
    case kDivide:
        return op_divide(left, right);
    case kAdd:
        return op_add(left, right);
    case kSubtract:
        return op_subtract(left, right);
    case kShiftLeft:
        return op_shift_left(left, right);
    case kShiftRight:
        return op_shift_right(left, right);
    case kLess:
        return op_less(left, right);
    case kGreater:
        return op_greater(left, right);
    case kLessEqual:
        return op_less_equal(left, right);
    case kGreaterEqual:
        return op_greater_equal(left, right);
    case kEqual:
        return op_equal(left, right);
    case kNotEqual:
        return op_not_equal(left, right);
    case kBitAnd:
        return op_bit_and(left, right);
    case kBitXor:
        return op_bit_xor(left, right);
    case kBitOr:
        return op_bit_or(left, right);
    default:
        return CALC_ERR_SYNTAX;
    }
}

}  // namespace qv
