// Evaluating a text the way a caller does, for table-driven tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>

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
    int32_t code = Quorvex(&request);
    return {code, request.value};
}

// Bit-exact comparison that also holds for -0.0 and NaN.
inline bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace qv::test
