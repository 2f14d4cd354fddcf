// The arithmetic of every binary operator, shared by the precedence levels
// and the brace form. Each replaces *left by (left op right) and returns 0 or
// an error code.
#pragma once

#include <cstdint>

namespace qv {

// pow, its range errors noted as the pending math error.
int32_t op_power(double *left, double right);
// pow, its range errors returned as -10 at once (the brace form's rule).
int32_t op_power_checked(double *left, double right);
int32_t op_multiply(double *left, double right);
int32_t op_divide(double *left, double right);
int32_t op_remainder(double *left, double right);
int32_t op_add(double *left, double right);
int32_t op_subtract(double *left, double right);
int32_t op_shift_left(double *left, double right);
int32_t op_shift_right(double *left, double right);
int32_t op_bit_and(double *left, double right);
int32_t op_bit_or(double *left, double right);
int32_t op_bit_xor(double *left, double right);

}  // namespace qv
