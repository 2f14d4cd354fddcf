// SPDX-License-Identifier: MIT
// Texts of any length and any bytes: each call ends with a code, never with a
// crash, a hang or a write past a buffer (the sanitizer build watches that).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "case_table.h"

namespace qv {
namespace {

using test::eval;

constexpr size_t kMillion = 1000000;

TEST(HostileInput, HugeTextsEndWithACode) {
    struct Row {
        const char *what;
        std::string text;
        int32_t code;
    };
    const Row rows[] = {
        {"open parentheses", std::string(kMillion, '('), CALC_ERR_PAREN},
        {"close parentheses", std::string(kMillion, ')'), CALC_ERR_PAREN},
        {"open braces", std::string(kMillion, '{'), CALC_ERR_SYNTAX},
        {"brace lists",
         [] {
             std::string t;
             while (t.size() < kMillion)
                 t += "{+,";
             return t;
         }(),
         CALC_ERR_PAREN},
        {"calls",
         [] {
             std::string t;
             while (t.size() < kMillion)
                 t += "sin(";
             return t;
         }(),
         CALC_ERR_PAREN},
        {"blanks", std::string(kMillion, ' '), CALC_OK},
        {"blanks inside a number", "1" + std::string(kMillion, ' ') + "2", CALC_OK},
        {"digits", std::string(kMillion, '7'), CALC_ERR_TOO_LONG},
        {"letters", std::string(kMillion, 'a'), CALC_ERR_TOO_LONG},
        {"operators", std::string(kMillion, '+'), CALC_ERR_TOO_MANY},
        {"commas", std::string(kMillion, ','), CALC_ERR_SYNTAX},
        {"upper half", std::string(kMillion, '\xFF'), CALC_ERR_TOO_LONG},
        {"sum of ones",
         [] {
             std::string t = "1";
             while (t.size() < kMillion)
                 t += "+1";
             return t;
         }(),
         CALC_ERR_TOO_MANY},
        {"exponent signs", "1E" + std::string(kMillion, '+'), CALC_ERR_TOO_LONG},
        {"exponent digits", "1E+" + std::string(kMillion, '0'), CALC_ERR_TOO_LONG},
        {"register brackets", std::string(kMillion, '['), CALC_ERR_TOO_LONG},
    };
    for (const Row &row : rows)
        EXPECT_EQ(eval(row.text.c_str()).code, row.code) << row.what;
}

TEST(HostileInput, RandomBytesEndWithACode) {
    std::mt19937 generator(20260101);
    std::uniform_int_distribution<int> byte(1, 255);
    std::uniform_int_distribution<int> length(0, 200);
    double memory[26] = {};
    for (int round = 0; round < 20000; ++round) {
        std::string text(length(generator), ' ');
        for (char &c : text)
            c = static_cast<char>(byte(generator));
        test::Outcome outcome = eval(text.c_str(), 1.0, 2.0, memory);
        EXPECT_LE(outcome.code, 0);
        EXPECT_GE(outcome.code, CALC_ERR_TOO_LONG);
        if (outcome.code != CALC_OK) {
            EXPECT_TRUE(test::same_bits(outcome.value, 0.0)) << "round " << round;
        }
    }
}

// Random texts from the language's own characters reach far deeper paths
// than random bytes do.
TEST(HostileInput, RandomExpressionsEndWithACode) {
    const std::string alphabet = "0123456789.eEbBhHoOdD+-*/%^&|~!<>=(){},[]xyAzsinlogmaxpi \t";
    std::mt19937 generator(7);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(1, 80);
    double memory[26] = {};
    for (int round = 0; round < 50000; ++round) {
        std::string text(length(generator), ' ');
        for (char &c : text)
            c = alphabet[pick(generator)];
        test::Outcome outcome = eval(text.c_str(), 0.5, -2.0, round % 2 ? memory : nullptr);
        EXPECT_LE(outcome.code, 0) << "text: " << text;
        EXPECT_GE(outcome.code, CALC_ERR_TOO_LONG) << "text: " << text;
        EXPECT_NE(outcome.code, CALC_ERR_ALLOC) << "text: " << text;
    }
}

}  // namespace
}  // namespace qv
