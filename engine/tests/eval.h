// SPDX-License-Identifier: MIT
// Evaluating a text the way a caller does, for table-driven tests, in the
// floating-point environment of the host that QV_HOST_FP_ENV names.
#pragma once

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>

#include "host_environment.h"
#include "quorvex35.h"

namespace qv::test {

struct Outcome {
    int32_t code;
    double value;
};

inline Outcome eval(const char *text, double x = 0.0, double y = 0.0, double *memory = nullptr) {
    CalcRequest request{};
    request.text = text;
    request.memory = memory;
    request.x = x;
    request.y = y;
    int32_t code;
    {
        const AsHost host;  // the environment QV_HOST_FP_ENV names, if any
        code = Quorvex(&request);
    }
    return {code, request.value};
}

// Bit-exact comparison that also holds for -0.0 and NaN.
inline bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace qv::test
