// SPDX-License-Identifier: MIT
// Statistics over the caller's memory registers and the small linear-equation
// solver that works in place on them.
#include "statistics.h"

#include <algorithm>
#include <cmath>

#include "fpu.h"
#include "integer_conv.h"

namespace qv {
namespace {

constexpr int kRegisterCount = 26;
constexpr int kMinUnknowns = 2;
constexpr int kMaxUnknowns = 4;

// The count n of registers a statistic runs over, or 0 after reporting -9
// when there are no registers or n lies outside 1..26.
int statistic_count(const CalcRequest *request, const double *args, int32_t *status) {
    int n = to_int32(args[0]);
    if (request->memory == nullptr || n < 1 || n > kRegisterCount) {
        *status = CALC_ERR_CALL;
        return 0;
    }
    return n;
}

long double register_sum(const double *registers, int n) {
    long double sum = 0.0L;
    for (int i = 0; i < n; ++i)
        sum += registers[i];
    return sum;
}

// Population variance: the divisor is n, never n - 1.
long double register_variance(const double *registers, int n) {
    // The mean is rounded to a double before the deviations are taken.
    double mean = static_cast<double>(register_sum(registers, n) / n);
    long double squares = 0.0L;
    for (int i = 0; i < n; ++i) {
        long double deviation = static_cast<long double>(registers[i]) - mean;
        squares += deviation * deviation;
    }
    return squares / n;
}

// Gauss-Jordan elimination in the order the equations were given, with no
// pivot search, on a copy laid out row by row as n rows of n + 1 registers.
// Returns false at the first zero pivot.
bool eliminate(double *m, int n) {
    const int width = n + 1;
    for (int k = 0; k < n; ++k) {
        double *pivot_row = m + k * width;
        double pivot = pivot_row[k];
        if (pivot == 0.0)
            return false;
        // Column k is never read again, so it is left as it stands.
        for (int j = k + 1; j <= n; ++j)
            pivot_row[j] = pivot_row[j] / pivot;
        for (int i = 0; i < n; ++i) {
            if (i == k)
                continue;
            double *row = m + i * width;
            double factor = row[k];
            for (int j = k + 1; j <= n; ++j)
                row[j] = row[j] - factor * pivot_row[j];
        }
    }
    return true;
}

}  // namespace

long double fn_sum(CalcRequest *request, double *args, int32_t *status) {
    int n = statistic_count(request, args, status);
    if (n == 0)
        return 0.0L;
    return register_sum(request->memory, n);
}

long double fn_mean(CalcRequest *request, double *args, int32_t *status) {
    int n = statistic_count(request, args, status);
    if (n == 0)
        return 0.0L;
    return register_sum(request->memory, n) / n;
}

long double fn_variance(CalcRequest *request, double *args, int32_t *status) {
    int n = statistic_count(request, args, status);
    if (n == 0)
        return 0.0L;
    return register_variance(request->memory, n);
}

long double fn_sd(CalcRequest *request, double *args, int32_t *status) {
    int n = statistic_count(request, args, status);
    if (n == 0)
        return 0.0L;
    return fpu_sqrt(register_variance(request->memory, n));
}

long double fn_lequ(CalcRequest *request, double *args, int32_t *status) {
    int n = to_int32(args[0]);
    if (request->memory == nullptr || n < kMinUnknowns || n > kMaxUnknowns) {
        *status = CALC_ERR_CALL;
        return 0.0L;
    }
    double work[kRegisterCount];
    std::copy_n(request->memory, kRegisterCount, work);
    if (!eliminate(work, n))
        return 0.0L;

    const int width = n + 1;
    // A tiny pivot can overflow the elimination; writing infinities or NaNs
    // over the right-hand sides would destroy the caller's system and still
    // claim success. Leave the registers alone and let the non-finite value
    // report the overflow instead.
    for (int i = 0; i < n; ++i) {
        double unknown = work[i * width + n];
        if (!std::isfinite(unknown))
            return unknown;
    }
    for (int i = 0; i < n; ++i)
        request->memory[i * width + n] = work[i * width + n];
    return 1.0L;
}

}  // namespace qv
