// SPDX-License-Identifier: MIT
// Numbers read the same under a decimal-comma locale as under "C".
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "c_numbers.h"
#include "case_table.h"

namespace qv {
namespace {

using test::Case;
using test::expect_cases;

// Switches the whole process to a locale whose decimal separator is a comma,
// and back to "C" afterwards.
class DecimalCommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char *name :
             {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8"}) {
            if (std::setlocale(LC_ALL, name)) {
                active_ = name;
                break;
            }
        }
        if (active_.empty())
            GTEST_SKIP()
                << "no decimal-comma locale is installed (generate de_DE.UTF-8 to run this test)";
        // Proves the locale really changes what the C library reads.
        char *end = nullptr;
        std::strtod("1.5", &end);
        ASSERT_EQ(*end, '.') << active_ << " does not use a decimal comma";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }

    std::string active_;
};

TEST_F(DecimalCommaLocale, ExpressionsReadTheirNumbersWithAPoint) {
    const Case rows[] = {
        {"1.5", CALC_OK, 1.5},
        {"0.1+0.2", CALC_OK, 0.1 + 0.2},
        {".5", CALC_OK, 0.5},
        {"1.5E+3", CALC_OK, 1500},
        {"2.5e-1", CALC_OK, 0.25},
        {"1,5", CALC_ERR_SYNTAX},
        {"0FFh", CALC_OK, 255},
        {"1E+309", CALC_ERR_EXPONENT},
        {"2E+308", CALC_ERR_OVERFLOW},
        {"1e-324", CALC_OK, 0},
        {"1.", CALC_OK, 1},
        {"max(1.5,2,5)", CALC_ERR_ARGS},
    };
    expect_cases(rows);
}

TEST_F(DecimalCommaLocale, ConversionsIgnoreTheLocale) {
    const char *end = nullptr;
    EXPECT_EQ(c_strtod("3.25x", &end), 3.25);
    EXPECT_STREQ(end, "x");
    EXPECT_EQ(c_strtod("1,5", &end), 1.0);
    EXPECT_STREQ(end, ",5");
    EXPECT_EQ(c_strtou32("ff", 16, &end), 255u);
    EXPECT_EQ(c_atoi("-324"), -324);
}

}  // namespace
}  // namespace qv
