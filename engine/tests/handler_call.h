// SPDX-License-Identifier: MIT
// Calling a fixed-arity handler directly, as the evaluator would: arguments in
// a scratch array, status 0 on entry, the value rounded to a double.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "handler.h"

namespace qv::test {

struct Call {
    int32_t code;
    double value;
};

inline Call call(Handler handler, std::initializer_list<double> arguments) {
    double args[kMaxArgs] = {};
    std::copy(arguments.begin(), arguments.end(), args);
    int32_t status = 0;
    long double value = handler(args, &status);
    return {status, static_cast<double>(value)};
}

}  // namespace qv::test
