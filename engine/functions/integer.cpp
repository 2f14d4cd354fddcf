// SPDX-License-Identifier: MIT
// Integer functions on double arguments: factorials and counts of
// arrangements, divisors, bit tests of a 32-bit word, and channel-wise
// arithmetic on a double word of four 8-bit channels.
#include "integer.h"

#include <algorithm>
#include <cstdint>

#include "integer_conv.h"

namespace qv {
namespace {

// 170! is the largest factorial below the double limit.
constexpr int32_t kMaxFactorial = 170;
constexpr double kMaxDivisorArgument = 4294967295.0;
constexpr uint32_t kChannelMax = 255;
constexpr int kChannelCount = 4;

bool factorial_in_range(int32_t k) { return k >= 0 && k <= kMaxFactorial; }

// A floating-point product in extended precision, never an integer one.
long double factorial(int32_t k) {
    long double product = 1.0L;
    for (int32_t i = 2; i <= k; ++i)
        product *= i;
    return product;
}

// Written as a positive test so that NaN fails it too.
bool divisor_argument_ok(double v) { return v > 0.0 && v <= kMaxDivisorArgument; }

// Both arguments checked, a before b; their integer parts, or false after -9.
bool divisor_arguments(const double *args, int32_t *status, uint32_t *a, uint32_t *b) {
    if (!divisor_argument_ok(args[0]) || !divisor_argument_ok(args[1])) {
        *status = CALC_ERR_CALL;
        return false;
    }
    *a = to_uint32(args[0]);
    *b = to_uint32(args[1]);
    return true;
}

uint32_t greatest_common_divisor(uint32_t g, uint32_t h) {
    while (h != 0) {
        uint32_t r = g % h;
        g = h;
        h = r;
    }
    return g;
}

uint32_t channel_of(uint32_t word, int i) { return (word >> (8 * i)) & 0xFFu; }

// Applies op to each pair of channels of the two arguments; op's result must
// already lie within 0..255, so channels never carry into each other.
template <typename Op> long double channel_wise(const double *args, Op op) {
    uint32_t x = to_uint32(args[0]);
    uint32_t y = to_uint32(args[1]);
    uint32_t result = 0;
    for (int i = 0; i < kChannelCount; ++i)
        result |= op(channel_of(x, i), channel_of(y, i)) << (8 * i);
    return result;
}

// Clamped rather than wrapped, so mkdw(300, ...) gives a full channel.
uint32_t clamp_channel(double v) {
    if (v < 0)
        return 0;
    if (v > kChannelMax)
        return kChannelMax;
    return static_cast<uint32_t>(to_int32(v));
}

}  // namespace

long double fn_fact(double *args, int32_t *status) {
    int32_t k = to_int32(args[0]);
    if (!factorial_in_range(k)) {
        *status = CALC_ERR_CALL;
        return 0.0L;
    }
    return factorial(k);
}

long double fn_perm(double *args, int32_t *status) {
    int32_t k = to_int32(args[0]);
    int32_t r = to_int32(args[1]);
    if (!factorial_in_range(k) || r < 0 || r > k) {
        *status = CALC_ERR_CALL;
        return 0.0L;
    }
    return factorial(k) / factorial(k - r);
}

long double fn_cmb(double *args, int32_t *status) {
    int32_t k = to_int32(args[0]);
    int32_t r = to_int32(args[1]);
    // k and r within 0..170 keep k - r from overflowing.
    if (!factorial_in_range(k) || !factorial_in_range(r) || !factorial_in_range(k - r)) {
        *status = CALC_ERR_CALL;
        return 0.0L;
    }
    return factorial(k) / (factorial(k - r) * factorial(r));
}

long double fn_gcm(double *args, int32_t *status) {
    uint32_t a, b;
    if (!divisor_arguments(args, status, &a, &b))
        return 0.0L;
    return greatest_common_divisor(a, b);
}

long double fn_lcm(double *args, int32_t *status) {
    uint32_t a, b;
    if (!divisor_arguments(args, status, &a, &b))
        return 0.0L;
    // The product of two 32-bit values is exact in the 64-bit mantissa. Two
    // arguments below 1 make this 0/0, which the caller reports as overflow.
    long double product = static_cast<long double>(a) * b;
    return product / greatest_common_divisor(a, b);
}

long double fn_not(double *args, int32_t *) { return ~to_uint32(args[0]); }

long double fn_msb(double *args, int32_t *) { return to_uint32(args[0]) >> 31; }

long double fn_lsb(double *args, int32_t *) { return to_uint32(args[0]) & 1u; }

long double fn_mkdw(double *args, int32_t *) {
    uint32_t word = 0;
    for (int i = 0; i < kChannelCount; ++i)
        word = (word << 8) | clamp_channel(args[i]);
    return word;
}

long double fn_adddw(double *args, int32_t *) {
    return channel_wise(args, [](uint32_t x, uint32_t y) { return std::min(x + y, kChannelMax); });
}

long double fn_subdw(double *args, int32_t *) {
    return channel_wise(args, [](uint32_t x, uint32_t y) { return x > y ? x - y : 0u; });
}

long double fn_muldw(double *args, int32_t *) {
    return channel_wise(args, [](uint32_t x, uint32_t y) { return std::min(x * y, kChannelMax); });
}

// A zero divisor channel saturates instead of trapping.
long double fn_divdw(double *args, int32_t *) {
    return channel_wise(args, [](uint32_t x, uint32_t y) { return y == 0 ? kChannelMax : x / y; });
}

}  // namespace qv
