// SPDX-License-Identifier: MIT
// The names of the language: exactly the engine's keyword table, each a name
// the engine knows, their completions, and the notes on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "keyword_names.h"
#include "keyword_notes.h"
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

TEST(KeywordNames, KnowExactlyTheTableNamesWithoutRegardToCase) {
    struct Row {
        const char *word;
        bool known;
    };
    const Row rows[] = {
        {"sqrt", true}, {"SQRT", true},    {"Pi", true},     {"bessel2", true}, {"x", true},
        {"sqr", false}, {"sqrt2", false},  {"ans", false},   {"", false},       {"sqrt ", false},
        {"q", false},   {"bessel", false}, {"p\xC9", false},
    };
    for (const Row &row : rows)
        EXPECT_EQ(is_keyword(row.word), row.known) << row.word;
    for (const char *name : keyword_names())
        EXPECT_TRUE(is_keyword(name)) << name;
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

// The notes on the names against the table: one line per row, in its order,
// with its arity, and for a constant the value the engine gives for it.
TEST(KeywordNotes, DescribeEveryRowOfTheTable) {
    const KeywordNotes &notes = keyword_notes();
    ASSERT_EQ(notes.error, "");
    std::vector<const qv::Keyword *> rows;
    qv::for_each_keyword([&rows](const qv::Keyword &row) { rows.push_back(&row); });
    ASSERT_EQ(notes.notes.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const KeywordNote &note = notes.notes[i];
        const qv::Keyword &row = *rows[i];
        SCOPED_TRACE(note.name);
        EXPECT_EQ(note.name, row.name);
        EXPECT_EQ(note.argc, row.argc);
        if (row.argc != 0) {
            // One name per argument: "x, y" for two, "n" for a count.
            std::size_t commas = std::count(note.arguments.begin(), note.arguments.end(), ',');
            EXPECT_EQ(static_cast<int>(commas) + 1, row.argc < 0 ? 1 : row.argc) << note.arguments;
            continue;
        }
        const bool per_call = note.name == "x" || note.name == "y";
        EXPECT_EQ(note.value == "-", per_call) << note.value;
        if (per_call)
            continue;
        char *end = nullptr;
        const double written = std::strtod(note.value.c_str(), &end);
        EXPECT_EQ(*end, '\0') << note.value;
        double evaluated = 0.0;
        ASSERT_EQ(bQuorvex(row.name, nullptr, 0.0, 0.0, &evaluated), CALC_OK);
        EXPECT_EQ(written, evaluated) << note.value;
    }
}

TEST(KeywordNotes, GroupEveryNoteAndUseEveryGroup) {
    const KeywordNotes &notes = keyword_notes();
    std::set<std::string> used;
    for (const KeywordNote &note : notes.notes)
        used.insert(note.group);
    std::set<std::string> declared;
    for (const KeywordGroup &group : notes.groups)
        EXPECT_TRUE(declared.insert(group.key).second) << group.key << " twice";
    EXPECT_EQ(used, declared);
}

// The reader of the notes refuses a malformed line, so the build cannot
// carry one that --list would print half-empty.
TEST(KeywordNotes, RefuseMalformedLines) {
    struct Row {
        const char *text;
        const char *error;  // empty: well formed
    };
    const Row rows[] = {
        {"== a | A\na | sin | 1 | x | sine | every x | none\n", ""},
        {"== a | A\na | pi | 0 | 3.14 | - | pi\n", ""},
        {"== a | A\na | sin | 1 | x | sine | every x\n", "line 2: a function has 7 fields"},
        {"== a | A\na | pi | 0 | 3.14 | pi\n", "line 2: a constant has 6 fields"},
        {"== a | A\na | sin | one | x | sine | every x | none\n", "line 2: arity is not a number"},
        {"== a | A\nb | sin | 1 | x | sine | every x | none\n", "line 2: no group \"b\""},
        {"== a | A\na | sin | 1 |  | sine | every x | none\n", "line 2: an empty field"},
        {"# note\n\n== a\n", "line 3: a group is \"== key | title\""},
    };
    for (const Row &row : rows)
        EXPECT_EQ(parse_keyword_notes(row.text).error, row.error) << row.text;
}

}  // namespace
}  // namespace quorvex_cli
