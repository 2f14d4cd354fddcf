// SPDX-License-Identifier: MIT
// The cache of compiled texts changes nothing but speed: for every text and
// every x, y and register array, running the compiled form gives what reading
// the text afresh gives, bit for bit: the code, the value, where the reading
// stopped, the depth, the registers afterwards and the random generator's
// following draws.
//
// The random run takes QV_DIFF_ITERATIONS texts (200000 by default) from
// QV_DIFF_SEED (fixed by default); a long run sets a few million.
#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "brace_list.h"
#include "calendar.h"
#include "compiled_program.h"
#include "evaluator.h"
#include "expression_generator.h"
#include "keywords.h"
#include "math_error.h"
#include "other_thread.h"
#include "text_cache.h"

namespace qv {
namespace {

constexpr int kRegisters = 26;
constexpr int kDraws = 3;

struct Inputs {
    double x = 0.0;
    double y = 0.0;
    bool with_registers = false;
    double registers[kRegisters] = {};
    uint32_t seed = 1;
};

struct Outcome {
    int32_t code = 0;
    uint64_t value_bits = 0;  // on success
    long end = -1;            // on success: where the reading stopped
    int32_t depth = 0;
    uint64_t registers[kRegisters] = {};
    long double draws[kDraws] = {};

    bool operator==(const Outcome &other) const {
        return code == other.code && value_bits == other.value_bits && end == other.end &&
               depth == other.depth &&
               std::memcmp(registers, other.registers, sizeof registers) == 0 &&
               std::memcmp(draws, other.draws, sizeof draws) == 0;
    }
};

using Path = int32_t (*)(CalcRequest *);

// The generator seeded and the registers copied, as each run starts.
void start_from(const Inputs &in, double (&registers)[kRegisters]) {
    double seed = in.seed;
    int32_t ignored = 0;
    fn_randomize(&seed, &ignored);
    std::memcpy(registers, in.registers, sizeof registers);
}

// The state a later call would see: the registers afterwards and the next
// few random draws.
void keep_what_follows(const double (&registers)[kRegisters], Outcome *out) {
    int32_t ignored = 0;
    for (int i = 0; i < kRegisters; ++i)
        out->registers[i] = std::bit_cast<uint64_t>(registers[i]);
    for (long double &draw : out->draws) {
        double scale = 1.0;
        draw = fn_rnd(&scale, &ignored);
    }
}

// The entry points' set-up around one path, then the state a later call
// would see.
Outcome run(Path path, const std::string &text, const Inputs &in) {
    double registers[kRegisters];
    start_from(in, registers);
    set_call_rows(in.x, in.y);
    CalcRequest request{};
    request.text = text.c_str();
    request.memory = in.with_registers ? registers : nullptr;
    request.x = in.x;
    request.y = in.y;
    const char *position = request.text;
    request.cursor = &position;
    Outcome out;
    out.code = path(&request);
    out.depth = request.depth;
    if (out.code == CALC_OK) {
        out.value_bits = std::bit_cast<uint64_t>(request.value);
        out.end = position - request.text;
    }
    keep_what_follows(registers, &out);
    return out;
}

// The flat entry on the same inputs, as it stands: whatever the thread's
// cache holds at this point of a rotation.
Outcome run_flat_as_is(const std::string &text, const Inputs &in) {
    double registers[kRegisters];
    start_from(in, registers);
    Outcome out;
    double value = -1.0;
    out.code = bQuorvex(text.c_str(), in.with_registers ? registers : nullptr, in.x, in.y, &value);
    out.value_bits = std::bit_cast<uint64_t>(value);
    keep_what_follows(registers, &out);
    return out;
}

// The flat entry on the same inputs, after one call that leaves the text as
// the thread's last: what a plot's every later sample meets. Only what the
// flat entry tells is kept: the code, the value, the registers and draws.
Outcome run_flat(const std::string &text, const Inputs &in) {
    double warm_registers[kRegisters];
    std::memcpy(warm_registers, in.registers, sizeof warm_registers);
    double ignored_value = 0.0;
    bQuorvex(text.c_str(), in.with_registers ? warm_registers : nullptr, in.x, in.y,
             &ignored_value);
    return run_flat_as_is(text, in);
}

// What the flat entry makes of a fresh reading's outcome: text left over or
// a parenthesis still open is an error, and an error's value is 0.
Outcome as_flat(Outcome reading, const std::string &text) {
    if (reading.code == CALC_OK && reading.depth != 0)
        reading.code = CALC_ERR_PAREN;
    else if (reading.code == CALC_OK && text.c_str()[reading.end] != '\0')
        reading.code = CALC_ERR_SYNTAX;
    if (reading.code != CALC_OK)
        reading.value_bits = std::bit_cast<uint64_t>(0.0);
    reading.end = -1;
    reading.depth = 0;
    return reading;
}

std::string escaped(const std::string &text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X\"\"", c);
            out += buffer;
        }
    }
    return out + "\"";
}

std::string describe(const Outcome &o) {
    std::ostringstream out;
    out << "code " << o.code << " value 0x" << std::hex << o.value_bits << std::dec << " end "
        << o.end << " depth " << o.depth << " draws " << static_cast<double>(o.draws[0]) << ","
        << static_cast<double>(o.draws[1]);
    for (int i = 0; i < kRegisters; ++i)
        if (o.registers[i] != 0)
            out << " " << static_cast<char>('A' + i) << "=0x" << std::hex << o.registers[i]
                << std::dec;
    return out.str();
}

// Empty when both paths agree. A text that reads the clock may see it tick
// between the two runs, so a disagreement counts only when it repeats.
std::string compare(const std::string &text, const Inputs &in) {
    for (int attempt = 0;; ++attempt) {
        Outcome reference = run(evaluate, text, in);
        Outcome cached = run(evaluate_cached, text, in);
        Outcome flat = run_flat(text, in);
        if (reference == cached && as_flat(reference, text) == flat)
            return {};
        if (attempt == 2)
            return "text " + escaped(text) + " x=" + std::to_string(in.x) +
                   " y=" + std::to_string(in.y) +
                   (in.with_registers ? " with registers" : " no registers") +
                   "\n  read afresh: " + describe(reference) +
                   "\n  compiled:     " + describe(cached) + "\n  flat entry:   " + describe(flat);
    }
}

// Values where the arithmetic has its edges, and some that are anything at all.
double interesting_value(test::ExpressionGenerator &g) {
    static constexpr double kEdges[] = {
        0.0,
        -0.0,
        1.0,
        -1.0,
        0.5,
        2.0,
        3.0,
        -3.0,
        10.0,
        1e-300,
        5e-324,
        1e300,
        1.7976931348623157e308,
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
        4294967295.0,
        4294967296.0,
        -9223372036854775808.0,
        9223372036854775808.0,
        3.141592653589793,
        0.1,
    };
    switch (g.pick(0, 3)) {
    case 0:
        return kEdges[g.pick(0, static_cast<int>(std::size(kEdges)) - 1)];
    case 1:
        return g.pick(-9, 9);
    case 2:
        return std::uniform_real_distribution<double>(-100.0, 100.0)(g.random());
    default:
        return std::bit_cast<double>(static_cast<uint64_t>(g.random()()));
    }
}

Inputs random_inputs(test::ExpressionGenerator &g) {
    Inputs in;
    in.x = interesting_value(g);
    in.y = interesting_value(g);
    in.with_registers = !g.chance(1, 4);
    // Small whole numbers give lequ systems it can solve.
    bool small = g.chance(1, 2);
    for (double &r : in.registers)
        r = small ? g.pick(-4, 9) : interesting_value(g);
    in.seed = static_cast<uint32_t>(g.pick(0, 1 << 30));
    return in;
}

uint64_t from_environment(const char *name, uint64_t fallback) {
    const char *text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    return std::strtoull(text, nullptr, 10);
}

// Every text that opens a row of the engine's test tables, or is the first
// argument of a call, as the fuzzer's seed script gathers them.
std::vector<std::string> table_texts() {
    std::vector<std::string> texts;
    const std::filesystem::path folder(QV_ENGINE_TEST_SOURCES);
    std::error_code error;
    for (const auto &file : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = file.path().filename().string();
        if (name.rfind("test_", 0) != 0 || file.path().extension() != ".cpp")
            continue;
        std::ifstream in(file.path(), std::ios::binary);
        std::string code((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (size_t i = 0; i + 1 < code.size(); ++i) {
            if (code[i] != '{' && code[i] != '(')
                continue;
            size_t q = i + 1;
            while (q < code.size() && (code[q] == ' ' || code[q] == '\n'))
                ++q;
            if (q >= code.size() || code[q] != '"')
                continue;
            std::string text;
            size_t c = q + 1;
            for (; c < code.size() && code[c] != '"' && code[c] != '\n'; ++c) {
                if (code[c] != '\\' || c + 1 >= code.size()) {
                    text += code[c];
                    continue;
                }
                char e = code[++c];
                if (e == 'x') {
                    int value = 0;
                    while (c + 1 < code.size() &&
                           std::isxdigit(static_cast<unsigned char>(code[c + 1])))
                        value = value * 16 + std::stoi(std::string(1, code[++c]), nullptr, 16);
                    text += static_cast<char>(value);
                } else {
                    static constexpr char kFrom[] = "ntvfr0", kTo[] = "\n\t\v\f\r";
                    const char *at = std::strchr(kFrom, e);
                    text += at && *at != '0' ? kTo[at - kFrom] : e;
                }
            }
            if (c < code.size() && code[c] == '"')
                texts.push_back(text);
        }
    }
    return texts;
}

// Texts whose compiled runs once went wrong, or whose reading is delicate:
// the order of late reading errors after calls, the '!' left between two
// operands, prefixes on every kind of operand, registers that lequ rewrites
// before they are read, and draws that must happen in order.
const char *const kRegressions[] = {
    "1/0+sqrt(-1)",
    "sqrt(-1)+)",
    "(1/0)+sqrt(-1)",
    "2^2!+1",
    "0^0!+1",
    "1!+2",
    "-(-1)",
    "-{+,-1}",
    "-{+,}",
    "-()",
    "!()",
    "-!{*,2,3}",
    "{+,1,2",
    "{+,",
    "{+,)",
    "({+,)",
    "(1,2)",
    "max(1,",
    "lequ(2)+[C]",
    "[C]+lequ(2)",
    "[A]+1/0",
    "sin(0)+[A]",
    "rnd(1)+rnd(2)*rnd(3)",
    "0&rnd(1)",
    "randomize(5)+rnd(100)",
    "rnd(1)+randomize(7)+rnd(1)",
    "1|2&4|8~3",
    "1<2<3=1",
    "x^y^2",
    "-x^2",
    "{^,10,400}>1",
    "2E+308>1",
    "(2E+308)>1",
    "{*,maxval,maxval}<>0",
    "1E+400*ln(0)",
    "ln(0)*1E+400",
    "2^0.5^x y",
    "mean(3)+sum(2)/sd(3)",
    "mean(0)",
    "utctime(1)*0",
    "1,2",
    "2}",
    "(1))",
    "  ",
    "",
    "x+y+x+y+x+y+x+y+x+y+x+y+x+y+x+y+x+y+x+y+x+y+x+y+x+y+x+y+x+y+1",
    // Tests that ride on the instruction computing their value must fail at
    // the depth the level's end leaves; calls take their one argument.
    "cos(-[Z])",
    "sin(-x)",
    "sin([A])",
    "abs((x))+)",
    "-sqrt(x)",
    "sin(x)*(y)",
    "{+,x}+1",
    "atan2(x,[B])",
    "max(x,2E+308)",
    "sin(2E+308)",
    "(x)^(y)",
    "x^2^y+sin(x^y)",
    "{^,x,y}^x",
    "-{*,x,y}",
    "lequ(1)+sin([A])",
};

void expect_same(const std::string &text, test::ExpressionGenerator &g, int rounds) {
    for (int r = 0; r < rounds; ++r) {
        std::string fault = compare(text, random_inputs(g));
        ASSERT_TRUE(fault.empty()) << fault;
    }
}

TEST(CompiledEquivalence, RegressionRows) {
    test::ExpressionGenerator g(11);
    for (const char *text : kRegressions)
        expect_same(text, g, 40);
}

TEST(CompiledEquivalence, NestingBoundAndLevelLimits) {
    test::ExpressionGenerator g(12);
    auto repeated = [](const std::string &piece, int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += piece;
        return text;
    };
    const std::string rows[] = {
        repeated("(", kMaxNesting) + "1" + repeated(")", kMaxNesting),
        repeated("(", kMaxNesting + 1) + "1" + repeated(")", kMaxNesting + 1),
        repeated("abs(", kMaxNesting / 2) + "x" + repeated(")", kMaxNesting / 2),
        repeated("{+,", kMaxNesting) + "1" + repeated("}", kMaxNesting),
        repeated("{+,", kMaxNesting + 1) + "1" + repeated("}", kMaxNesting + 1),
        std::string("1").append(repeated("+1", 29)),
        std::string("1").append(repeated("+1", 30)),
        std::string("1").append(repeated("+", 31)).append("1"),
        repeated("-(", 29) + "x" + repeated(")", 29),
        std::string(33, '7'),
        std::string(34, '7'),
        std::string("1E").append(40, '+'),
    };
    for (const std::string &text : rows)
        expect_same(text, g, 5);
}

TEST(CompiledEquivalence, TableTextsAndTheirMutations) {
    std::vector<std::string> seeds = table_texts();
    for (const char *text : kRegressions)
        seeds.push_back(text);
    ASSERT_GT(seeds.size(), 100u) << "the test tables were not found in " << QV_ENGINE_TEST_SOURCES;
    test::ExpressionGenerator g(from_environment("QV_DIFF_SEED", 20260707) + 1);
    for (const std::string &text : seeds) {
        std::string fault = compare(text, random_inputs(g));
        ASSERT_TRUE(fault.empty()) << fault;
        for (int m = 0; m < 20; ++m) {
            fault = compare(g.mutation(text), random_inputs(g));
            ASSERT_TRUE(fault.empty()) << fault;
        }
    }
}

// Each text twice: its first run compiles it, the second, with other inputs,
// runs it from the cache.
TEST(CompiledEquivalence, GeneratedExpressions) {
    const uint64_t iterations = from_environment("QV_DIFF_ITERATIONS", 200000);
    const uint64_t seed = from_environment("QV_DIFF_SEED", 20260707);
    std::vector<std::string> seeds = table_texts();
    test::ExpressionGenerator g(seed);
    const TextCacheCounts before = text_cache_counts();
    uint64_t executions = 0, failures = 0;
    uint64_t by_code[12] = {};  // how often each code came out, 0 and -1 to -11
    for (uint64_t i = 0; i < iterations && failures < 10; ++i) {
        std::string text =
            seeds.empty() || g.chance(3, 4)
                ? g.expression()
                : g.mutation(
                      seeds[static_cast<size_t>(g.pick(0, static_cast<int>(seeds.size()) - 1))]);
        if (text.size() > kMaxCachedTextLength)
            continue;  // read afresh on both paths: OnlyTextsUpToTheLimitAreKept covers them
        for (int pass = 0; pass < 2; ++pass) {
            Inputs in = random_inputs(g);
            std::string fault = compare(text, in);
            ++executions;
            ++by_code[-run(evaluate, text, in).code];
            if (!fault.empty()) {
                ADD_FAILURE() << "seed " << seed << " iteration " << i << ": " << fault;
                ++failures;
                break;
            }
        }
    }
    const TextCacheCounts after = text_cache_counts();
    std::printf("%llu differential executions (seed %llu), %llu compilations, %llu hits\n",
                static_cast<unsigned long long>(executions), static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(after.compilations - before.compilations),
                static_cast<unsigned long long>(after.hits - before.hits));
    std::printf("codes:");
    for (int code = 0; code < 12; ++code)
        std::printf(" %d: %llu", -code, static_cast<unsigned long long>(by_code[code]));
    std::printf("\n");
    // Every generated text fits the cache: both paths really were compared.
    EXPECT_EQ(after.interpreted, before.interpreted);
    EXPECT_GE(after.hits - before.hits, executions / 2);
}

// Rotation mode: a number of distinct texts called in turn, round after
// round, as an embedder evaluating that many formulas over a table calls
// them. Whatever the cache keeps, pushes out or declines at that size, every
// call gives what a fresh reading gives, bit for bit; rounds alternate
// between the record entry's path and the flat entry. QV_DIFF_ROUNDS sets the
// number of rounds (4 by default).
class CacheRotation : public testing::TestWithParam<int> {};

TEST_P(CacheRotation, EveryCallIsAFreshReadingBitForBit) {
    const size_t size = static_cast<size_t>(GetParam());
    const uint64_t seed = from_environment("QV_DIFF_SEED", 20260707) + size;
    const uint64_t rounds = from_environment("QV_DIFF_ROUNDS", 4);
    test::ExpressionGenerator g(seed);
    std::vector<std::string> texts;
    std::set<std::string> distinct;
    while (texts.size() < size) {
        std::string text = g.expression();
        if (text.size() <= 300 && distinct.insert(text).second)
            texts.push_back(text);
    }
    uint64_t failures = 0;
    TextCacheCounts before_last{};
    for (uint64_t round = 0; round < rounds && failures < 10; ++round) {
        before_last = text_cache_counts();
        const bool flat = round % 2 == 1;
        for (const std::string &text : texts) {
            const Inputs in = random_inputs(g);
            for (int attempt = 0;; ++attempt) {
                const Outcome reference = run(evaluate, text, in);
                const bool same = flat ? as_flat(reference, text) == run_flat_as_is(text, in)
                                       : reference == run(evaluate_cached, text, in);
                if (same)
                    break;
                if (attempt == 2) {
                    ADD_FAILURE() << "rotation of " << size << " (seed " << seed << "), round "
                                  << round << (flat ? ", flat entry" : "") << ": text "
                                  << escaped(text) << " read afresh: " << describe(reference);
                    ++failures;
                    break;
                }
            }
        }
    }
    // Up to the cache's size, the last round runs every text from the cache.
    const TextCacheCounts after = text_cache_counts();
    if (size <= static_cast<size_t>(kCachedTexts) && rounds >= 4) {
        EXPECT_EQ(after.hits - before_last.hits, size);
    }
    EXPECT_LE(after.bytes, kCacheBytes);
    EXPECT_LE(after.entries, static_cast<uint64_t>(kCachedTexts) + 1);  // and the long entry
}

INSTANTIATE_TEST_SUITE_P(Sizes, CacheRotation, testing::Values(1, 16, 17, 64, 1024, 1025, 4096));

// The first sight of a text reads it afresh, the second compiles it, and from
// then on either entry runs it from the cache.
TEST(TextCache, BothEntriesRunARepeatedTextFromTheCache) {
    std::string first = "2*x+1", second = first;  // the same bytes at another address
    double result = 0.0;
    TextCacheCounts before = text_cache_counts();
    ASSERT_EQ(bQuorvex(first.c_str(), nullptr, 3.0, 0.0, &result), CALC_OK);
    EXPECT_EQ(result, 7.0);
    ASSERT_EQ(bQuorvex(second.c_str(), nullptr, 4.0, 0.0, &result), CALC_OK);
    EXPECT_EQ(result, 9.0);
    ASSERT_EQ(bQuorvex(first.c_str(), nullptr, 5.0, 0.0, &result), CALC_OK);
    EXPECT_EQ(result, 11.0);
    CalcRequest request{};
    request.text = first.c_str();
    request.x = -1.0;
    ASSERT_EQ(Quorvex(&request), CALC_OK);
    EXPECT_EQ(request.value, -1.0);
    TextCacheCounts after = text_cache_counts();
    EXPECT_EQ(after.first_sights - before.first_sights, 1u);
    EXPECT_EQ(after.compilations - before.compilations, 1u);
    EXPECT_EQ(after.hits - before.hits, 2u);
}

TEST(TextCache, ATextRewrittenInPlaceIsReadAgain) {
    char text[] = "1+2";
    double result = 0.0;
    ASSERT_EQ(bQuorvex(text, nullptr, 0.0, 0.0, &result), CALC_OK);
    EXPECT_EQ(result, 3.0);
    text[2] = '5';
    ASSERT_EQ(bQuorvex(text, nullptr, 0.0, 0.0, &result), CALC_OK);
    EXPECT_EQ(result, 6.0);
    text[1] = '/';
    text[2] = '0';
    EXPECT_EQ(bQuorvex(text, nullptr, 0.0, 0.0, &result), CALC_ERR_DIV_ZERO);
    EXPECT_EQ(result, 0.0);
}

// A brace list of the given length, padded with blanks, whose elements repeat
// a few numbers and calls of x, y and the registers.
std::string brace_list_of_length(size_t length) {
    static const char *const pieces[] = {",x*3+1", ",sin(y)", ",[B]-2.5", ",(x-1)/4", ",abs(x)"};
    return test::padded_brace_list("{+", pieces, length);
}

// Texts up to 1 MiB are compiled on their second sight and run from the
// cache; a longer one is read afresh at every call.
TEST(TextCache, OnlyTextsUpToTheLimitAreKept) {
    test::ExpressionGenerator g(13);
    struct Row {
        size_t length;
        bool kept;
    };
    const Row rows[] = {{4095, true},
                        {4096, true},
                        {4097, true},
                        {kLongTextLength + 1, true},
                        {kMaxCachedTextLength, true},
                        {kMaxCachedTextLength + 1, false}};
    for (const Row &row : rows) {
        std::string text = brace_list_of_length(row.length);
        ASSERT_EQ(text.size(), row.length);
        TextCacheCounts before = text_cache_counts();
        expect_same(text, g, 3);
        TextCacheCounts after = text_cache_counts();
        EXPECT_EQ(after.compilations - before.compilations, row.kept ? 1u : 0u)
            << "length " << row.length;
        EXPECT_EQ(after.interpreted != before.interpreted, !row.kept) << "length " << row.length;
        EXPECT_EQ(after.hits > before.hits, row.kept) << "length " << row.length;
        double registers[26] = {};
        double value = 0.0;
        EXPECT_EQ(bQuorvex(text.c_str(), registers, 2.0, 0.5, &value), CALC_OK)
            << "length " << row.length;
    }
}

// More distinct numbers than a program has slots for: such a text is kept as
// read afresh, and stays right.
TEST(TextCache, ATextWithTooManyNumbersIsReadAfresh) {
    test::ExpressionGenerator g(15);
    std::string text = "{+";
    for (int i = 0; i < 40000; ++i)
        text += "," + std::to_string(i);
    text += "}";
    const TextCacheCounts before = text_cache_counts();
    expect_same(text, g, 3);
    const TextCacheCounts after = text_cache_counts();
    EXPECT_EQ(after.compilations - before.compilations, 1u);
    EXPECT_EQ(after.hits, before.hits);
    EXPECT_GT(after.interpreted, before.interpreted);
    EXPECT_FALSE(compile_program(text.c_str()).fits);
}

// The long entry stands apart: a long text and many short ones in turn do not
// push each other out.
TEST(TextCache, ALongTextAndShortOnesStayTogether) {
    const std::string long_text = brace_list_of_length(200000);
    double registers[26] = {};
    double value = 0.0;
    for (int round = 0; round < 3; ++round) {
        const TextCacheCounts before = text_cache_counts();
        ASSERT_EQ(bQuorvex(long_text.c_str(), registers, 1.0, 0.0, &value), CALC_OK);
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(bQuorvex(("x+" + std::to_string(i)).c_str(), nullptr, 1.0, 0.0, &value),
                      CALC_OK);
        const TextCacheCounts after = text_cache_counts();
        if (round == 2) {
            EXPECT_EQ(after.hits - before.hits, 101u);
        }
    }
}

// One page that may be read and written between two that may not be touched.
class GuardedPage {
public:
    GuardedPage() {
#if defined(_WIN32)
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        size_ = info.dwPageSize;
        base_ = static_cast<char *>(
            VirtualAlloc(nullptr, 3 * size_, MEM_RESERVE | MEM_COMMIT, PAGE_NOACCESS));
        DWORD old = 0;
        if (base_ && !VirtualProtect(base_ + size_, size_, PAGE_READWRITE, &old)) {
            VirtualFree(base_, 0, MEM_RELEASE);
            base_ = nullptr;
        }
#else
        size_ = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        void *map = mmap(nullptr, 3 * size_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        base_ = map == MAP_FAILED ? nullptr : static_cast<char *>(map);
        if (base_ && mprotect(base_ + size_, size_, PROT_READ | PROT_WRITE) != 0) {
            munmap(base_, 3 * size_);
            base_ = nullptr;
        }
#endif
    }
    ~GuardedPage() {
        if (!base_)
            return;
#if defined(_WIN32)
        VirtualFree(base_, 0, MEM_RELEASE);
#else
        munmap(base_, 3 * size_);
#endif
    }
    GuardedPage(const GuardedPage &) = delete;
    GuardedPage &operator=(const GuardedPage &) = delete;

    bool made() const { return base_ != nullptr; }
    char *begin() const { return base_ + size_; }
    char *end() const { return base_ + 2 * size_; }

private:
    char *base_ = nullptr;
    size_t size_ = 0;
};

// A sum of the given length, "1+3+5..." or with a minus before it, whose
// digits depend on variant.
std::string sum_of_length(size_t length, int variant) {
    std::string text = length % 2 == 0 && length > 0 ? "-" : "";
    while (text.size() < length)
        text += text.size() % 2 == length % 2
                    ? '+'
                    : static_cast<char>('1' + (text.size() + variant) % 9);
    return text;
}

// Texts that begin at a page's first byte, or end with their NUL at its last,
// beside pages that may not be read: the cache reads whole words and blocks of
// a caller's text to find its length, hash it and compare it, and none of them
// may reach into another page. Each text goes through its first sight, its
// second (compiled), the recent text's comparison and the search after
// another text, in both entries.
TEST(TextCache, TextsAtAPagesEdgesAreReadWithinIt) {
    const GuardedPage page;
    ASSERT_TRUE(page.made());
    test::ExpressionGenerator g(16);
    for (size_t length = 0; length <= 40; ++length) {
        for (int at_end = 0; at_end < 2; ++at_end) {
            const std::string text = sum_of_length(length, at_end);
            char *const at = at_end ? page.end() - length - 1 : page.begin();
            std::memcpy(at, text.c_str(), length + 1);
            const Inputs in = random_inputs(g);
            const Outcome reference = as_flat(run(evaluate, text, in), text);
            const uint64_t value_bits = reference.value_bits;
            for (int call = 0; call < 6; ++call) {
                double value = -1.0;
                if (call == 3) {
                    ASSERT_EQ(bQuorvex("0", nullptr, 0.0, 0.0, &value), CALC_OK);
                    ASSERT_EQ(bQuorvex("0", nullptr, 0.0, 0.0, &value), CALC_OK);
                }
                const int32_t code = bQuorvex(at, nullptr, in.x, in.y, &value);
                EXPECT_EQ(code, reference.code) << escaped(text) << ", call " << call;
                EXPECT_EQ(std::bit_cast<uint64_t>(value), value_bits)
                    << escaped(text) << ", call " << call;
            }
            for (int call = 0; call < 2; ++call) {
                double value = 0.0;
                if (call == 0) {
                    ASSERT_EQ(bQuorvex("0", nullptr, 0.0, 0.0, &value), CALC_OK);
                }
                CalcRequest request{};
                request.text = at;
                request.x = in.x;
                request.y = in.y;
                EXPECT_EQ(Quorvex(&request), reference.code) << escaped(text);
                EXPECT_EQ(std::bit_cast<uint64_t>(request.value), value_bits) << escaped(text);
            }
        }
    }
}

TEST(TextCache, MoreTextsThanEntriesStayCorrect) {
    test::ExpressionGenerator g(14);
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 3 * kCachedTexts; ++i)
            expect_same("x*" + std::to_string(i) + "+[A]", g, 1);
}

TEST(TextCache, EachThreadKeepsItsOwn) {
    double result = 0.0;
    ASSERT_EQ(bQuorvex("x+1", nullptr, 1.0, 0.0, &result), CALC_OK);
    const TextCacheCounts before = text_cache_counts();
    TextCacheCounts in_thread{};
    double thread_result = 0.0;
    // Calls are serialised: the other thread runs while this one waits.
    test::run_on_other_thread([&] {
        bQuorvex("x+1", nullptr, 2.0, 0.0, &thread_result);
        bQuorvex("x+1", nullptr, 3.0, 0.0, &thread_result);
        bQuorvex("x+1", nullptr, 4.0, 0.0, &thread_result);
        in_thread = text_cache_counts();
    });
    EXPECT_EQ(thread_result, 5.0);
    EXPECT_EQ(in_thread.first_sights, 1u);  // this thread's entry was not shared
    EXPECT_EQ(in_thread.compilations, 1u);
    EXPECT_EQ(in_thread.hits, 1u);
    const TextCacheCounts after = text_cache_counts();
    EXPECT_EQ(after.compilations, before.compilations);
    EXPECT_EQ(after.hits, before.hits);
}

TEST(CompiledProgram, ReadingErrorsComeLastAtTheirPlace) {
    // The call runs before the stray ')' is met; the outer level never reduces.
    CompiledProgram program = compile_program("sqrt(x)+)");
    ASSERT_FALSE(program.code.empty());
    EXPECT_EQ(program.code.back().op, Op::kFail);
    EXPECT_EQ(program.code.back().failure, CALC_ERR_PAREN);
    int calls = 0, operators = 0;
    for (const Instruction &in : program.code) {
        calls += in.op == Op::kCall;
        operators += in.op <= Op::kBinary;
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(operators, 0);
}

// The operator instructions, in the order the run applies them.
std::string applied_codes(const CompiledProgram &program) {
    std::string applied;
    for (const Instruction &in : program.code)
        if (in.op <= Op::kBinary)
            applied += static_cast<char>(in.code);
        else if (in.op >= Op::kProductThenAdd)
            applied += std::string(1, kMultiply) + static_cast<char>(in.code);
        else if (in.op == Op::kFail)
            applied += '9';
    return applied;
}

TEST(CompiledProgram, PlanFollowsThePrecedenceLevels) {
    struct Row {
        const char *text;
        const char *codes;  // the codes in the order the reduction applies them
    };
    const Row rows[] = {
        {"1+2*3^2", "^*+"}, {"1|2&4", "&|"},  {"1~3&1", "&~"}, {"3>2=1", "25"},
        {"1+1<<1", "+7"},   {"2^2!+1", "^9"}, {"8/2/2", "//"}, {"1|2|3", "||"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(applied_codes(compile_program(row.text)), row.codes) << "text: " << row.text;
}

// A product that is tested for nothing runs in one step with the sum,
// difference or product after it; one that is tested (a level's last) or
// followed by anything else stays apart. The results are the differential
// tests' concern: here only the shapes.
TEST(CompiledProgram, UntestedProductsJoinTheNextStep) {
    struct Row {
        const char *text;
        std::size_t instructions;
        int fused;
    };
    const Row rows[] = {
        {"2*x+1", 1, 1}, {"x^3-2*x+1", 3, 1}, {"2*x*y", 1, 1},   {"1-x*y", 1, 1},
        {"2*x", 1, 0},   {"2*x/y", 2, 0},     {"(2*x)+1", 2, 0}, {"2*x+3*y+1", 3, 1},
    };
    for (const Row &row : rows) {
        const CompiledProgram program = compile_program(row.text);
        int fused = 0;
        for (const Instruction &in : program.code)
            fused += in.op >= Op::kProductThenAdd;
        EXPECT_EQ(program.code.size(), row.instructions) << "text: " << row.text;
        EXPECT_EQ(fused, row.fused) << "text: " << row.text;
    }
}

// What the run needs of each shape: which values it tests for finiteness and
// where, and whether it takes the engine lock. A number is tested once, when
// it is read; a call's value and a level's are tested where they are made.
// A call settles on finiteness alone only where its handler cannot note a
// range error: each such handler, over arguments at every edge, leaves the
// pending error as it found it, and at least the common ones are such.
// '^' skips its domain tests only where the text's exponent makes both pass
// whatever the base: a whole positive number.
TEST(CompiledProgram, PowerToAWholePositiveNumberTakesNoDomainTest) {
    struct Row {
        const char *text;
        Op op;
    };
    const Row rows[] = {
        {"x^3", Op::kPowerWhole},   {"x^1000000", Op::kPowerWhole},
        {"x^(3)", Op::kPowerWhole}, {"x^2.5", Op::kPower},
        {"x^-2", Op::kPower},       {"x^0", Op::kPower},
        {"x^-0", Op::kPower},       {"x^y", Op::kPower},
    };
    for (const Row &row : rows) {
        const CompiledProgram program = compile_program(row.text);
        ASSERT_FALSE(program.code.empty()) << row.text;
        EXPECT_EQ(program.code.front().op, row.op) << "text: " << row.text;
    }
    double result = 1.0;
    EXPECT_EQ(bQuorvex("x^3", nullptr, -0.0, 0.0, &result), CALC_OK);
    EXPECT_EQ(std::bit_cast<uint64_t>(result), std::bit_cast<uint64_t>(-0.0));
    EXPECT_EQ(bQuorvex("x^0", nullptr, 0.0, 0.0, &result), CALC_ERR_CALL);
    EXPECT_EQ(bQuorvex("x^2.5", nullptr, -1.0, 0.0, &result), CALC_ERR_CALL);
}

// A run calls some handlers' double routines directly: over arguments at
// every edge each handler succeeds with exactly its routine's value, and at
// least sin, cos and abs are such.
TEST(CompiledProgram, DirectRoutinesGiveTheirHandlersValues) {
    const double edges[] = {0.0,
                            -0.0,
                            1.0,
                            -1.0,
                            0.5,
                            1e-300,
                            5e-324,
                            -5e-324,
                            1e300,
                            1.7976931348623157e308,
                            3.141592653589793,
                            1e22,
                            -1e22,
                            9.2233720368547758e18,
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    int direct = 0;
    for_each_keyword([&](const Keyword &row) {
        const DoubleRoutineFunction routine = row.routine;
        if (!routine)
            return;
        ++direct;
        for (double a : edges) {
            double args[kMaxArgs] = {a, 0.0, 0.0, 0.0, 0.0};
            int32_t status = CALC_OK;
            const double handler_value = static_cast<double>(row.handler(args, &status));
            EXPECT_EQ(status, CALC_OK) << row.name << "(" << a << ")";
            EXPECT_EQ(std::bit_cast<uint64_t>(handler_value), std::bit_cast<uint64_t>(routine(a)))
                << row.name << "(" << a << ")";
        }
    });
    EXPECT_GE(direct, 3);
    EXPECT_EQ(compile_program("sin(x)").code.front().op, Op::kCallDouble);
    EXPECT_EQ(compile_program("abs(x)").code.front().op, Op::kCallDouble);
    EXPECT_EQ(compile_program("sqrt(x)").code.front().op, Op::kCall);
}

TEST(CompiledProgram, QuietHandlersNeverNoteARangeError) {
    const double edges[] = {0.0,
                            -0.0,
                            1.0,
                            -1.0,
                            0.5,
                            2.0,
                            1e-300,
                            -1e-300,
                            5e-324,
                            1e300,
                            -1e300,
                            1.7976931348623157e308,
                            -1.7976931348623157e308,
                            710.0,
                            -745.5,
                            1e10,
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    int quiet = 0;
    for_each_keyword([&](const Keyword &row) {
        if (!(row.flags & kQuiet))
            return;
        ++quiet;
        for (double a : edges) {
            for (double b : edges) {
                double args[kMaxArgs] = {a, b, a, b, a};
                int32_t status = CALC_OK;
                clear_math_error();
                row.handler(args, &status);
                EXPECT_EQ(pending_math_error(), CALC_OK)
                    << row.name << "(" << a << ", " << b << ")";
            }
        }
    });
    EXPECT_GE(quiet, 10);
    for (const char *name : {"sin", "cos", "sqrt", "exp", "atan2", "abs"})
        EXPECT_TRUE(find_keyword(name)->flags & kQuiet) << name;
    for (const char *name : {"sinh", "pow", "asin", "floor"})
        EXPECT_FALSE(find_keyword(name)->flags & kQuiet) << name;
}

TEST(CompiledProgram, TestsOnlyWhatMayNotBeFinite) {
    struct Row {
        const char *text;
        int checks;   // kCheck instructions
        int settled;  // instructions with a test fused in
        bool notes_range_errors;
    };
    const Row rows[] = {
        {"2*x+1", 0, 1, false},   // one test, on the level's last operator
        {"7", 0, 0, false},       // a finite number needs none
        {"2E+308", 1, 0, false},  // an infinite one fails where it is read
        {"x", 1, 0, false},
        {"sin(x)", 0, 2, false},   // x tested as the call takes it, then the call's value
        {"sinh(x)", 0, 2, true},   // the library's sinh may report a range error: the lock
        {"(((x)))", 1, 0, false},  // once tested, a value stays tested
        {"-x", 0, 1, false},       // the prefix computes it: the test goes with it
        {"x^3", 0, 1, false},      // '^' keeps its range errors to its level's settle: no lock
        {"{*,x,2}", 1, 1, false},  // each element is a level; the fold itself tests nothing
    };
    for (const Row &row : rows) {
        CompiledProgram program = compile_program(row.text);
        int checks = 0, settled = 0;
        for (const Instruction &in : program.code) {
            checks += in.op == Op::kCheck;
            settled += ((in.settle & kSettleFinite) != 0) + ((in.settle & kTestArgument) != 0);
        }
        EXPECT_EQ(checks, row.checks) << "text: " << row.text;
        EXPECT_EQ(settled, row.settled) << "text: " << row.text;
        EXPECT_EQ(program.notes_range_errors, row.notes_range_errors) << "text: " << row.text;
        const Instruction &last = program.code.back();
        EXPECT_TRUE(last.op == Op::kEnd || (last.settle & kFinish)) << "text: " << row.text;
    }
}

}  // namespace
}  // namespace qv
