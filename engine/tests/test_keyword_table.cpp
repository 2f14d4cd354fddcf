// SPDX-License-Identifier: MIT
// The keyword table as a whole: every name of the language in its bucket,
// with its arity, the right kind of handler and, for constants, the exact
// stored value.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "eval.h"
#include "keywords.h"
#include "other_thread.h"

namespace qv {
namespace {

struct ExpectedKeyword {
    const char *name;
    int32_t argc;
    uint64_t bits = 0;      // constants with a fixed value
    bool per_call = false;  // value written by the entry points at every call
};

// All 122 names in table order, with each constant's value as a bit pattern
// so that no decimal conversion stands between the table and the check.
const ExpectedKeyword kExpected[] = {
    {"angstrom", 0, 0x3DDB7CDFD9D7BDBB},  // 1e-10
    {"are", 0, 0x4059000000000000},       // 100.0
    {"acre", 0, 0x40AF9DB851EB851F},      // 4046.86
    {"atto", 0, 0x3C32725DD1D243AC},      // 1e-18
    {"asin", 1},
    {"acos", 1},
    {"atan", 1},
    {"atan2", 2},
    {"asinh", 1},
    {"acosh", 1},
    {"atanh", 1},
    {"abs", 1},
    {"adddw", 2},
    {"bessel1", 2},
    {"bessel2", 2},
    {"cubicinch", 0, 0x3EF12EE0EFEDAEDD},  // 1.63871e-05
    {"cubicfoot", 0, 0x3F9CFF1447B5A137},  // 0.0283168
    {"centi", 0, 0x3F847AE147AE147B},      // 0.01
    {"carat", 0, 0x3F2A36E2EB1C432D},      // 0.0002
    {"ceil", 1},
    {"cos", 1},
    {"cosh", 1},
    {"cmb", 2},
    {"deka", 0, 0x4024000000000000},     // 10.0
    {"deci", 0, 0x3FB999999999999A},     // 0.1
    {"dminval", 0, 0x0000000000000001},  // 5e-324
    {"divdw", 2},
    {"dnl", 1},
    {"dnu", 1},
    {"dtl", 2},
    {"dtu", 2},
    {"dcl", 2},
    {"dcu", 2},
    {"dfl", 3},
    {"dfu", 3},
    {"deg", 1},
    {"exa", 0, 0x43ABC16D674EC800},  // 1e+18
    {"e", 0, 0x4005BF0A8B145769},    // 2.718281828459045
    {"exp", 1},
    {"foot", 0, 0x3FD381D7DBF487FD},   // 0.3048
    {"femto", 0, 0x3CD203AF9EE75616},  // 1e-15
    {"floor", 1},
    {"fact", 1},
    {"fract", 1},
    {"fmod", 2},
    {"giga", 0, 0x41CDCD6500000000},  // 1000000000.0
    {"grad", 1},
    {"gamma", 1},
    {"gregoriandate", 1},
    {"gcm", 2},
    {"hecto", 0, 0x4059000000000000},  // 100.0
    {"hypot", 2},
    {"intmax", 0, 0, true},
    {"inch", 0, 0x3F9A027525460AA6},  // 0.0254
    {"int", 1},
    {"juliandate", 5},
    {"kilo", 0, 0x408F400000000000},   // 1000.0
    {"liter", 0, 0x3F50624DD2F1A9FC},  // 0.001
    {"litre", 0, 0x3F50624DD2F1A9FC},  // 0.001
    {"logxy", 2},
    {"log", 1},
    {"ln", 1},
    {"loctime", 1},
    {"lcm", 2},
    {"lsb", 1},
    {"lequ", -1},
    {"maxval", 0, 0, true},
    {"minval", 0, 0, true},
    {"mile", 0, 0x409925604189374C},   // 1609.344
    {"mega", 0, 0x412E848000000000},   // 1000000.0
    {"milli", 0, 0x3F50624DD2F1A9FC},  // 0.001
    {"micro", 0, 0x3EB0C6F7A0B5ED8D},  // 1e-06
    {"max", 2},
    {"min", 2},
    {"muldw", 2},
    {"msb", 1},
    {"mean", -1},
    {"mkdw", 4},
    {"nano", 0, 0x3E112E0BE826D695},  // 1e-09
    {"not", 1},
    {"ounce", 0, 0x3F9D07A6BD6E8AF8},   // 0.0283495
    {"pi", 0, 0x400921FB54442D18},      // 3.141592653589793
    {"parsec", 0, 0x435B6804C1193400},  // 3.0856776e+16
    {"pound", 0, 0x3FDD07A84AB75E51},   // 0.45359237
    {"peta", 0, 0x430C6BF526340000},    // 1000000000000000.0
    {"pico", 0, 0x3D719799812DEA11},    // 1e-12
    {"perm", 2},
    {"pow", 2},
    {"randomize", 1},
    {"rnd", 1},
    {"radd", 1},
    {"radg", 1},
    {"root", 2},
    {"seamile", 0, 0x409CF00000000000},     // 1852.0
    {"squaremile", 0, 0x4143C29300000000},  // 2589990.0
    {"splmnt", 1},
    {"splexp", 1},
    {"scale", 2},
    {"subdw", 2},
    {"sqrt", 1},
    {"sin", 1},
    {"sinh", 1},
    {"sgn", 1},
    {"sum", -1},
    {"sd", -1},
    {"tera", 0, 0x426D1A94A2000000},  // 1000000000000.0
    {"ton", 0, 0x408F400000000000},   // 1000.0
    {"tan", 1},
    {"tanh", 1},
    {"usgallon", 0, 0x400E488F861A60D4},  // 3.78543
    {"ukgallon", 0, 0x40122F102363B257},  // 4.54596
    {"ukton", 0, 0x408FC06011B88F28},     // 1016.0469088
    {"uston", 0, 0x408C597A58F7121B},     // 907.18474
    {"utctime", 1},
    {"variance", -1},
    {"x", 0, 0, true},
    {"y", 0, 0, true},
    {"yard", 0, 0x3FED42C3C9EECBFB},   // 0.9144
    {"yotta", 0, 0x44EA784379D99DB4},  // 1e+24
    {"yocto", 0, 0x3AF357C299A88EA7},  // 1e-24
    {"zetta", 0, 0x444B1AE4D6E2EF50},  // 1e+21
    {"zepto", 0, 0x3B92E3B40A0E9B4F},  // 1e-21
};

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

TEST(KeywordTable, EveryNameSitsInItsBucketWithItsArityAndHandler) {
    for (const ExpectedKeyword &want : kExpected) {
        SCOPED_TRACE(want.name);
        const Keyword *row = row_named(want.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->argc, want.argc);
        EXPECT_EQ(row->handler != nullptr, want.argc >= 1 && want.argc <= kMaxArgs);
        EXPECT_EQ(row->list_handler != nullptr, want.argc == -1);
        if (want.argc == 0 && !want.per_call) {
            EXPECT_EQ(std::bit_cast<uint64_t>(row->value), want.bits)
                << std::hexfloat << row->value;
        }
        if (want.argc != 0) {
            EXPECT_TRUE(test::same_bits(row->value, 0.0));
        }
    }
}

TEST(KeywordTable, HoldsExactlyTheExpectedNamesOnceEach) {
    std::set<std::string> expected;
    for (const ExpectedKeyword &want : kExpected)
        EXPECT_TRUE(expected.insert(want.name).second) << "listed twice: " << want.name;
    ASSERT_EQ(expected.size(), 122u);

    std::set<std::string> seen;
    for (int bucket = 0; bucket < kBucketCount; ++bucket) {
        for (const Keyword *row : bucket_rows(bucket)) {
            std::string name = row->name;
            SCOPED_TRACE(name);
            EXPECT_EQ(bucket_of(row->name), bucket);
            for (char c : name)
                EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
            EXPECT_TRUE(seen.insert(name).second) << "duplicate";
            EXPECT_EQ(expected.count(name), 1u) << "unexpected name";
        }
    }
    EXPECT_EQ(seen, expected);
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

}  // namespace
}  // namespace qv
