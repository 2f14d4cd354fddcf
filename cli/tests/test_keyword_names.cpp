// SPDX-License-Identifier: MIT
// The names Tab completes: exactly the engine's keyword table, each a name
// the engine knows, and their completions.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "keyword_names.h"
#include "keywords.h"
#include "quorvex35.h"

namespace quorvex_cli {
namespace {

TEST(KeywordNames, AreTheEngineTableInItsOrder) {
    std::vector<std::string> table;
    const qv::Keyword *const *buckets = qv::keyword_buckets();
    for (int letter = 0; letter < 26; ++letter)
        for (const qv::Keyword *row = buckets[letter]; row && row->name; ++row)
            table.emplace_back(row->name);
    std::vector<std::string> listed(keyword_names().begin(), keyword_names().end());
    EXPECT_EQ(listed, table);
    EXPECT_EQ(listed.size(), 122u);
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), listed.size());
}

// A name the engine knows evaluates (a constant) or asks for its arguments
// (a function); an unknown one is a syntax error.
TEST(KeywordNames, EachIsKnownToTheEngine) {
    double registers[26] = {};
    for (const char *name : keyword_names()) {
        double value = 0.0;
        int32_t code = bQuorvex(name, registers, 0.0, 0.0, &value);
        EXPECT_TRUE(code == CALC_OK || code == CALC_ERR_ARGS) << name << ": " << code;
    }
    EXPECT_EQ(bQuorvex("sinus", registers, 0.0, 0.0, nullptr), CALC_ERR_SYNTAX);
}

TEST(KeywordNames, CompletesPrefixesWithoutRegardToCase) {
    struct Row {
        const char *prefix;
        std::vector<std::string> matches;
    };
    const Row rows[] = {
        {"sq", {"sqrt", "squaremile"}},
        {"SQR", {"sqrt"}},
        {"an", {"angstrom", "ans"}},
        {"ANS", {"ans"}},
        {"atan", {"atan", "atan2", "atanh"}},
        {"bessel", {"bessel1", "bessel2"}},
        {"q", {}},
        {"sinx", {}},
        {"1", {}},
    };
    for (const Row &row : rows) {
        std::vector<std::string> matches = completions(row.prefix);
        std::set<std::string> found(matches.begin(), matches.end());
        EXPECT_EQ(found, std::set<std::string>(row.matches.begin(), row.matches.end()))
            << row.prefix;
    }
    EXPECT_EQ(completions("").size(), 123u) << "all keywords and ans";
}

}  // namespace
}  // namespace quorvex_cli
