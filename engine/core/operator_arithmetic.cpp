// Operator arithmetic in IEEE double precision. Overflow of +, -, * and / is
// not looked at here: the evaluator's finiteness test after each level catches
// the infinity it produces.
#include "operator_arithmetic.h"

#include <cerrno>
#include <cmath>

#include "integer_conv.h"
#include "math_error.h"
#include "quorvex35.h"

namespace qv {
namespace {

int32_t power_domain(double base, double exponent) {
    // !(exponent > 0) also refuses a NaN exponent.
    if (base == 0.0 && !(exponent > 0.0))
        return CALC_ERR_CALL;
    double whole;
    if (base < 0.0 && std::modf(exponent, &whole) != 0.0)
        return CALC_ERR_CALL;
    return CALC_OK;
}

double from_bits(uint32_t bits) { return static_cast<double>(bits); }

}  // namespace

int32_t op_power(double *left, double right) {
    if (int32_t code = power_domain(*left, right))
        return code;
    double base = *left;
    *left = library_call([&] { return std::pow(base, right); });
    return CALC_OK;
}

int32_t op_power_checked(double *left, double right) {
    if (int32_t code = power_domain(*left, right))
        return code;
    start_range_check();
    *left = std::pow(*left, right);
    return range_error_since_start(*left) ? CALC_ERR_OVERFLOW : CALC_OK;
}

int32_t op_multiply(double *left, double right) {
    *left = right * *left;
    return CALC_OK;
}

int32_t op_divide(double *left, double right) {
    if (right == 0.0)
        return CALC_ERR_DIV_ZERO;
    *left = *left / right;
    return CALC_OK;
}

int32_t op_remainder(double *left, double right) {
    if (right == 0.0)
        return CALC_ERR_DIV_ZERO;
    *left = std::fmod(*left, right);
    return CALC_OK;
}

int32_t op_add(double *left, double right) {
    *left = right + *left;
    return CALC_OK;
}

int32_t op_subtract(double *left, double right) {
    *left = *left - right;
    return CALC_OK;
}

int32_t op_shift_left(double *left, double right) {
    *left = from_bits(to_uint32(*left) << (to_uint32(right) % 32));
    return CALC_OK;
}

int32_t op_shift_right(double *left, double right) {
    *left = from_bits(to_uint32(*left) >> (to_uint32(right) % 32));
    return CALC_OK;
}

int32_t op_bit_and(double *left, double right) {
    *left = from_bits(to_uint32(right) & to_uint32(*left));
    return CALC_OK;
}

int32_t op_bit_or(double *left, double right) {
    *left = from_bits(to_uint32(right) | to_uint32(*left));
    return CALC_OK;
}

int32_t op_bit_xor(double *left, double right) {
    *left = from_bits(to_uint32(right) ^ to_uint32(*left));
    return CALC_OK;
}

}  // namespace qv
