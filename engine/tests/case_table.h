// SPDX-License-Identifier: MIT
// One row per case: a text, the code it must give and, on success, its value.
// A failing row prints its text.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "eval.h"

namespace qv::test {

struct Case {
    const char *text;
    int32_t code;
    double value = 0.0;
    double tolerance = 0.0;  // 0: the value must be exactly this double
};

inline void expect_case(const Case &row, double x = 0.0, double y = 0.0, double *memory = nullptr) {
    Outcome outcome = eval(row.text, x, y, memory);
    EXPECT_EQ(outcome.code, row.code) << "text: " << row.text;
    if (outcome.code != row.code)
        return;
    if (row.code != CALC_OK)
        EXPECT_TRUE(same_bits(outcome.value, 0.0))
            << "text: " << row.text << " left " << outcome.value;
    else if (row.tolerance == 0.0)
        EXPECT_EQ(outcome.value, row.value) << "text: " << row.text;
    else
        EXPECT_NEAR(outcome.value, row.value, row.tolerance) << "text: " << row.text;
}

template <typename Rows>
void expect_cases(const Rows &rows, double x = 0.0, double y = 0.0, double *memory = nullptr) {
    for (const Case &row : rows)
        expect_case(row, x, y, memory);
}

}  // namespace qv::test
