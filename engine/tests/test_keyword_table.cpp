// SPDX-License-Identifier: MIT
// The keyword table and the lookup of names: the shape of the table (26
// buckets by first letter, each ended by an empty record, one kind of handler
// per arity), a few rows whose values and arities the language fixes, and
// names as the expression language sees them: lookup without regard to the
// case of ASCII letters, exact whole-name matches, units used by multiplying.
// Every row's meaning, arity and value is held to the notes on the names by
// the calculator's tests, so the rows are not listed a second time here.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "case_table.h"
#include "eval.h"
#include "keywords.h"
#include "other_thread.h"

namespace qv {
namespace {

using test::Case;
using test::expect_cases;

constexpr int kBucketCount = 26;

int bucket_of(const char *name) { return name[0] - 'a'; }

// The rows of one bucket, up to its terminating record.
std::vector<const Keyword *> bucket_rows(int bucket) {
    std::vector<const Keyword *> rows;
    const Keyword *row = keyword_buckets()[bucket];
    for (; row != nullptr && row->name != nullptr; ++row)
        rows.push_back(row);
    return rows;
}

const Keyword *row_named(const char *name) {
    for (const Keyword *row : bucket_rows(bucket_of(name)))
        if (std::strcmp(row->name, name) == 0)
            return row;
    return nullptr;
}

// Every row: a lower-case name in the bucket of its first letter, once; an
// arity the language has; the one kind of handler that arity calls; a value
// only for a constant.
TEST(KeywordTable, EveryRowHasTheShapeOfItsArity) {
    std::set<std::string> seen;
    for (int bucket = 0; bucket < kBucketCount; ++bucket) {
        for (const Keyword *row : bucket_rows(bucket)) {
            const std::string name = row->name;
            SCOPED_TRACE(name);
            EXPECT_EQ(bucket_of(row->name), bucket);
            for (char c : name)
                EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
            EXPECT_TRUE(seen.insert(name).second) << "duplicate";
            EXPECT_TRUE(row->argc >= -1 && row->argc <= kMaxArgs);
            EXPECT_EQ(row->handler != nullptr, row->argc >= 1);
            EXPECT_EQ(row->list_handler != nullptr, row->argc == -1);
            if (row->argc != 0) {
                EXPECT_TRUE(test::same_bits(row->value, 0.0));
            }
            if (row->routine) {
                EXPECT_EQ(row->argc, 1) << "a double routine takes one argument";
            }
            if (row->flags & kQuiet) {
                EXPECT_GE(row->argc, 1) << "only a handler can be quiet";
            }
            if (row->flags & (kPerCallRow | kVariableX | kVariableY)) {
                EXPECT_EQ(row->argc, 0) << "only a constant's row is read per call";
            }
            if (row->flags & (kVariableX | kVariableY)) {
                EXPECT_TRUE(row->flags & kPerCallRow) << "a variable is read per call";
            }
        }
    }
    EXPECT_EQ(seen.size(), 122u);
}

// The flags column marks exactly the rows the recorder and the lookup treat
// apart: one x, one y, the five per-call rows, each naming its own copy, and
// the quiet handlers and the double routines among the functions.
TEST(KeywordTable, FlagsAndRoutinesMarkTheirRows) {
    std::set<std::string> x, y, per_call, quiet, routine;
    std::set<uint32_t> copies;
    for_each_keyword([&](const Keyword &row) {
        if (row.flags & kVariableX)
            x.insert(row.name);
        if (row.flags & kVariableY)
            y.insert(row.name);
        if (row.flags & kPerCallRow) {
            per_call.insert(row.name);
            copies.insert(call_row_of(row.flags));
        }
        if (row.flags & kQuiet)
            quiet.insert(row.name);
        if (row.routine)
            routine.insert(row.name);
    });
    EXPECT_EQ(x, std::set<std::string>{"x"});
    EXPECT_EQ(y, std::set<std::string>{"y"});
    EXPECT_EQ(per_call, (std::set<std::string>{"x", "y", "intmax", "maxval", "minval"}));
    EXPECT_EQ(copies, (std::set<uint32_t>{kCallX, kCallY, kCallIntMax, kCallMaxVal, kCallMinVal}));
    EXPECT_EQ(routine, (std::set<std::string>{"sin", "cos", "tan", "abs"}));
    for (const std::string &name : routine)
        EXPECT_TRUE(quiet.count(name)) << name << ": a double routine never notes an error";
    for (const char *name : {"sin", "sqrt", "exp", "hypot", "sgn"})
        EXPECT_TRUE(quiet.count(name)) << name;
    for (const char *name : {"sinh", "pow", "gamma", "mean"})
        EXPECT_FALSE(quiet.count(name)) << name;
}

// The lookup hands out the thread's copy of a per-call row, a copy that says
// what the table's row says, and the table's own row for every other name.
TEST(KeywordTable, PerCallRowsAreTheThreadsFaithfulCopies) {
    for_each_keyword([&](const Keyword &row) {
        SCOPED_TRACE(row.name);
        const Keyword *found = find_keyword(row.name);
        ASSERT_NE(found, nullptr);
        if (!(row.flags & kPerCallRow)) {
            EXPECT_EQ(found, &row);
            return;
        }
        EXPECT_NE(found, &row);
        EXPECT_STREQ(found->name, row.name);
        EXPECT_EQ(found->argc, row.argc);
        EXPECT_EQ(found->flags, row.flags);
        EXPECT_EQ(found->routine, nullptr);
    });
}

// A handful of rows whose arity and exact value the language fixes; the
// per-call rows' values are the calling thread's, checked below.
TEST(KeywordTable, RowsTheLanguageFixes) {
    struct Row {
        const char *name;
        int32_t argc;
        uint64_t bits;  // constants only
    };
    const Row rows[] = {
        {"pi", 0, 0x400921FB54442D18},
        {"e", 0, 0x4005BF0A8B145769},
        {"kilo", 0, 0x408F400000000000},
        {"inch", 0, 0x3F9A027525460AA6},
        {"dminval", 0, 0x0000000000000001},
        {"sin", 1, 0},
        {"atan2", 2, 0},
        {"juliandate", 5, 0},
        {"mean", -1, 0},
        {"lequ", -1, 0},
    };
    for (const Row &want : rows) {
        SCOPED_TRACE(want.name);
        const Keyword *row = row_named(want.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->argc, want.argc);
        if (want.argc == 0) {
            EXPECT_EQ(std::bit_cast<uint64_t>(row->value), want.bits)
                << std::hexfloat << row->value;
        }
    }
    for (const char *per_call : {"x", "y", "intmax", "maxval", "minval"}) {
        ASSERT_NE(row_named(per_call), nullptr) << per_call;
        EXPECT_EQ(row_named(per_call)->argc, 0) << per_call;
    }
}

TEST(KeywordTable, BucketsEndInAnEmptyRecordAndQAndWAreAbsent) {
    for (int bucket = 0; bucket < kBucketCount; ++bucket) {
        char letter = static_cast<char>('a' + bucket);
        SCOPED_TRACE(std::string(1, letter));
        const Keyword *row = keyword_buckets()[bucket];
        if (letter == 'q' || letter == 'w') {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        ASSERT_NE(row, nullptr);
        const Keyword &end = row[bucket_rows(bucket).size()];
        EXPECT_EQ(end.name, nullptr);
        EXPECT_EQ(end.argc, -1);
        EXPECT_TRUE(test::same_bits(end.value, 0.0));
        EXPECT_EQ(end.handler, nullptr);
        EXPECT_EQ(end.list_handler, nullptr);
        EXPECT_EQ(end.flags, 0u);
        EXPECT_EQ(end.routine, nullptr);
    }
}

TEST(KeywordTable, LookupFoldsAsciiCaseAndMatchesWholeNames) {
    struct Row {
        const char *token;
        const char *found;  // null: no keyword
    };
    const Row rows[] = {
        {"pi", "pi"},       {"PI", "pi"},       {"Pi", "pi"},       {"KILO", "kilo"},
        {"X", "x"},         {"Atan2", "atan2"}, {"sinus", nullptr}, {"pie", nullptr},
        {"kilos", nullptr}, {"si", nullptr},    {"q", nullptr},     {"w", nullptr},
        {"_pi", nullptr},   {"1e", nullptr},    {"", nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.token);
        const Keyword *hit = find_keyword(row.token);
        if (row.found == nullptr) {
            EXPECT_EQ(hit, nullptr);
        } else {
            ASSERT_NE(hit, nullptr);
            EXPECT_STREQ(hit->name, row.found);
        }
    }
}

// The rows a lookup finds for the per-call names are the calling thread's:
// another thread's call writes its own and leaves these as they were.
TEST(KeywordTable, PerCallRowsTakeTheCallsValuesInEachThread) {
    set_call_rows(1.5, -2.5);
    const Keyword *x = find_keyword("x");
    EXPECT_EQ(x->value, 1.5);
    EXPECT_EQ(find_keyword("Y")->value, -2.5);
    EXPECT_EQ(find_keyword("intmax")->value, 4294967295.0);
    EXPECT_EQ(find_keyword("maxval")->value, DBL_MAX);
    EXPECT_EQ(find_keyword("minval")->value, DBL_MIN);
    test::run_on_other_thread([x] {
        // A cached run reads x from the call itself; the rows are written for
        // a fresh reading, so write them here as that reading does.
        EXPECT_EQ(test::eval("x*2", 7.0).value, 14.0);
        set_call_rows(7.0, 0.0);
        EXPECT_NE(find_keyword("x"), x);
        EXPECT_EQ(find_keyword("x")->value, 7.0);
        EXPECT_EQ(find_keyword("intmax")->value, 4294967295.0);
    });
    EXPECT_EQ(find_keyword("x"), x);
    EXPECT_EQ(x->value, 1.5);
    EXPECT_EQ(find_keyword("y")->value, -2.5);
    // The table's own rows are never written.
    EXPECT_EQ(row_named("x")->value, 0.0);
}

TEST(KeywordTable, NamesInExpressions) {
    struct Row {
        const char *text;
        double x;
        int32_t code;
        double value;
    };
    const Row rows[] = {
        {"PI", 0, CALC_OK, 3.141592653589793},
        {"3*kilo", 0, CALC_OK, 3000.0},
        {"kilo*3", 0, CALC_OK, 3000.0},
        {"2.5*inch", 0, CALC_OK, 2.5 * 0.0254},
        {"3kilo", 0, CALC_ERR_SYNTAX, 0.0},
        {"3 kilo", 0, CALC_ERR_SYNTAX, 0.0},
        {"intmax+1", 0, CALC_OK, 4294967296.0},
        {"maxval*2", 0, CALC_ERR_OVERFLOW, 0.0},
        {"dminval", 0, CALC_OK, 4.9406564584124654e-324},
        {"minval", 0, CALC_OK, DBL_MIN},
        {"X", 7.25, CALC_OK, 7.25},
        {"x*y", 2.0, CALC_OK, 0.0},
        {"q", 0, CALC_ERR_SYNTAX, 0.0},
        {"w", 0, CALC_ERR_SYNTAX, 0.0},
        {"sinus", 0, CALC_ERR_SYNTAX, 0.0},
        {"pie", 0, CALC_ERR_SYNTAX, 0.0},
        {"kilos", 0, CALC_ERR_SYNTAX, 0.0},
        {"sin", 0, CALC_ERR_ARGS, 0.0},
        {"mean(3)", 0, CALC_ERR_CALL, 0.0},
    };
    for (const Row &row : rows) {
        test::Outcome got = test::eval(row.text, row.x);
        EXPECT_EQ(got.code, row.code) << row.text;
        EXPECT_EQ(got.value, row.value) << row.text;
    }
}

TEST(KeywordLookup, ThroughTheEvaluator) {
    const Case rows[] = {
        {"PI", CALC_OK, 3.141592653589793},
        {"Pi", CALC_OK, 3.141592653589793},
        {"pi", CALC_OK, 3.141592653589793},
        {"KILO", CALC_OK, 1000},
        {"3*kilo", CALC_OK, 3000},
        {"kilo*3", CALC_OK, 3000},
        {"2.5*inch", CALC_OK, 2.5 * 0.0254},
        {"dminval", CALC_OK, 5e-324},
        {"E", CALC_OK, 2.718281828459045},
        {"q", CALC_ERR_SYNTAX},
        {"w", CALC_ERR_SYNTAX},
        {"sinus", CALC_ERR_SYNTAX},
        {"pie", CALC_ERR_SYNTAX},
        {"kilos", CALC_ERR_SYNTAX},
        {"p", CALC_ERR_SYNTAX},
        {"sin", CALC_ERR_ARGS},
        {"Sqrt(4)", CALC_OK, 2},
        {"SQRT (16)", CALC_OK, 4},
        {"p i", CALC_OK, 3.141592653589793},
        {"_pi", CALC_ERR_SYNTAX},
        {"pi\xE9", CALC_ERR_SYNTAX},
    };
    expect_cases(rows);
}

TEST(KeywordLookup, RegisterListFunctionsSeeTheRequest) {
    double memory[26] = {1, 2, 6};
    const Case with_registers[] = {
        {"mean(3)", CALC_OK, 3}, {"MEAN (3)", CALC_OK, 3}, {"mean", CALC_ERR_ARGS}};
    expect_cases(with_registers, 0, 0, memory);
    const Case without_registers[] = {{"mean(3)", CALC_ERR_CALL}};
    expect_cases(without_registers);
}

TEST(KeywordLookup, FoldsOnlyAsciiLetters) {
    struct Row {
        const char *token;
        const char *found;  // the row's name, or null for no keyword
    };
    const Row rows[] = {
        {"sin", "sin"},     {"SIN", "sin"},       {"sIn", "sin"},      {"atan2", "atan2"},
        {"ATAN2", "atan2"}, {"sin\xC0", nullptr}, {"\xD3IN", nullptr}, {"si", nullptr},
        {"", nullptr},      {"1", nullptr},       {"[a]", nullptr},    {"sin ", nullptr},
    };
    for (const Row &row : rows) {
        const Keyword *keyword = find_keyword(row.token);
        if (!row.found) {
            EXPECT_EQ(keyword, nullptr) << "token: " << row.token;
            continue;
        }
        ASSERT_NE(keyword, nullptr) << "token: " << row.token;
        EXPECT_STREQ(keyword->name, row.found) << "token: " << row.token;
    }
}

}  // namespace
}  // namespace qv
