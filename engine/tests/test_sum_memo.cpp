// SPDX-License-Identifier: MIT
// The memo of long sums: a remembered result, and its code, must be in every
// bit what computing the sum again gives, however the entries were filled
// and replaced in between.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "case_table.h"
#include "distributions.h"
#include "eval.h"
#include "handler_call.h"
#include "math_error.h"
#include "sum_memo.h"
#include "thread_state.h"

namespace qv {
namespace {

using test::eval;
using test::Outcome;
using test::same_bits;

void forget_every_sum() { *this_threads_sum_memo() = SumMemo{}; }

int filled_entries() {
    int filled = 0;
    for (const RememberedSum &entry : this_threads_sum_memo()->entries)
        filled += entry.last_use != 0;
    return filled;
}

// The one filled entry after a single long sum from a cold memo.
RememberedSum *only_entry() {
    EXPECT_EQ(filled_entries(), 1);
    for (RememberedSum &entry : this_threads_sum_memo()->entries)
        if (entry.last_use != 0)
            return &entry;
    return nullptr;
}

SumKey key(int64_t first) { return {SumKind::chi_square_upper, first, 0, bits_of(1.0L)}; }

TEST(SumMemo, ReplacesTheEntryLeastRecentlyUsed) {
    SumMemo memo;
    for (int k = 0; k < kRememberedSums; ++k)
        memo.keep(key(k), k, false);
    ASSERT_NE(memo.find(key(0)), nullptr);  // now the most recent
    memo.keep(key(100), 100, true);
    EXPECT_EQ(memo.find(key(1)), nullptr);
    for (int k : {0, 2, 3, 4, 5, 6, 7, 100})
        ASSERT_NE(memo.find(key(k)), nullptr) << k;
    EXPECT_EQ(memo.find(key(100))->result, 100.0L);
    EXPECT_TRUE(memo.find(key(100))->range_error);
    // Keys that differ only in the kind, the second count or the value's bits.
    EXPECT_EQ(memo.find({SumKind::t_lower, 0, 0, bits_of(1.0L)}), nullptr);
    EXPECT_EQ(memo.find({SumKind::chi_square_upper, 0, 1, bits_of(1.0L)}), nullptr);
    EXPECT_EQ(memo.find({SumKind::chi_square_upper, 0, 0, bits_of(-0.0L)}), nullptr);
    EXPECT_NE(bits_of(1.0L), bits_of(1.0L + 0x1p-63L));
}

struct Row {
    const char *text;
    double x;
    double y;
};

// Long sums of every family, both tails, both parities, the F sum's three
// paths, its power underflowing in double (taken again in extended
// precision) and tails that underflow themselves, in the sum's last step or
// in its first power, the shortest sum that is remembered and one just
// shorter, and texts that repeat a sum or share one between tails.
const Row kLongSums[] = {
    {"dtl(9999,1)", 0, 0},
    {"dtu(9999,1)", 0, 0},
    {"dtl(9998,-0.5)", 0, 0},
    {"dtl(x,y)", 9999, 1e-3},
    {"dtu(600,2.5)", 0, 0},
    {"dcu(9999,9999)", 0, 0},
    {"dcu(9999,1)", 0, 0},
    {"dcl(9999,9999)", 0, 0},
    {"dcu(9998,9000)", 0, 0},
    {"dcl(x,x)", 9999, 0},
    {"dcu(512,500)", 0, 0},
    {"dcu(511,500)", 0, 0},
    {"dcl(601,650)", 0, 0},
    {"dfu(9999,9997,1)", 0, 0},
    {"dfu(9999,9998,1)", 0, 0},
    {"dfl(9999,9997,1)", 0, 0},
    {"dfu(600,9998,0.01)", 0, 0},
    {"dfl(9998,601,100)", 0, 0},
    {"dfu(601,9998,0.01)", 0, 0},
    {"dfu(9999,9998,0.97)", 0, 0},
    {"dfl(9998,9999,0.5)", 0, 0},
    {"dfu(9998,9999,2.5)", 0, 0},
    {"dfl(9999,9998,0.4)", 0, 0},
    {"dfu(9998,9999,50)", 0, 0},
    {"dfu(x,y,2)", 9999, 9997},
    {"dfl(y,x,0.5)", 9999, 9997},
    {"dcu(9999,9999)-dcl(9999,9999)", 0, 0},
    {"{+,dtl(9999,x),dtl(9999,x),dtu(9999,x)}", 0.25, 0},
    {"dfu(9999,9998,0.97)+dcu(9999,9999)", 0, 0},
};

Outcome evaluate(const Row &row) { return eval(row.text, row.x, row.y); }

void expect_same(const Outcome &got, const Outcome &want, const char *text, const char *when) {
    EXPECT_EQ(got.code, want.code) << text << ", " << when;
    EXPECT_TRUE(same_bits(got.value, want.value))
        << text << ", " << when << ": " << got.value << " against " << want.value;
}

TEST(SumMemo, GivesTheBitsOfAColdComputation) {
    std::vector<Outcome> cold;
    int range_errors = 0;
    for (const Row &row : kLongSums) {
        forget_every_sum();
        cold.push_back(evaluate(row));
        range_errors += cold.back().code == CALC_ERR_OVERFLOW;
    }
    // The table must hold both outcomes, or a code lost or invented by the
    // memo could pass unseen.
    ASSERT_GE(range_errors, 3);
    ASSERT_LE(range_errors, static_cast<int>(std::size(kLongSums)) - 10);
    // A text that repeats a sum finds it remembered even from a cold memo:
    // its parts, each computed on its own, pin it down.
    auto cold_of = [&](const std::string &text) {
        for (std::size_t r = 0; r < std::size(kLongSums); ++r)
            if (text == kLongSums[r].text)
                return cold[r].value;
        ADD_FAILURE() << text << " is no row";
        return 0.0;
    };
    EXPECT_TRUE(same_bits(cold_of("dcu(9999,9999)-dcl(9999,9999)"),
                          cold_of("dcu(9999,9999)") - cold_of("dcl(9999,9999)")));

    // Three times as many sums as the memo keeps: entries are filled and
    // replaced between one row's evaluations.
    const std::size_t count = std::size(kLongSums);
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t r = pass == 1 ? count - 1 - i : (i * 7 + pass) % count;
            expect_same(evaluate(kLongSums[r]), cold[r], kLongSums[r].text, "after others");
            expect_same(evaluate(kLongSums[r]), cold[r], kLongSums[r].text, "at once again");
        }
    }
}

// The chi-square and t tails share one sum's entry, and so do dfu and dfl
// with their degrees swapped and 1/f: a planted result shows who reads it.
TEST(SumMemo, BothTailsShareOneEntry) {
    struct Pair {
        const char *first;
        const char *second;  // 1 - first's sum, or the same sum
        bool complement;
    };
    const Pair pairs[] = {
        {"dcu(9999,9999)", "dcl(9999,9999)", true},
        {"dtl(9999,1)", "dtu(9999,1)", true},
        {"dfu(9999,9997,2)", "dfl(9997,9999,0.5)", false},
        {"dfu(9998,601,0.5)", "dfl(601,9998,2)", false},
    };
    for (const Pair &pair : pairs) {
        forget_every_sum();
        const Outcome first = eval(pair.first);
        ASSERT_EQ(first.code, CALC_OK) << pair.first;
        const Outcome second = eval(pair.second);
        ASSERT_EQ(second.code, CALC_OK) << pair.second;
        RememberedSum *entry = only_entry();
        ASSERT_NE(entry, nullptr) << pair.first;
        entry->result = 0.25L;
        EXPECT_EQ(eval(pair.first).value, 0.25) << pair.first;
        EXPECT_EQ(eval(pair.second).value, pair.complement ? 0.75 : 0.25) << pair.second;
    }
    forget_every_sum();
}

// dfu(9998, 9999, 2.5) lies below the double range although each step of
// its sum is within the extended one: a range error, -10, on every call,
// and on no other. dfu(9999, 9998, 0.97), whose sum's power underflows in
// double, is a value like any other.
TEST(SumMemo, RangeErrorOnlyWhereItsComputationNotedOne) {
    forget_every_sum();
    // The C library's pow differs between platforms in its last bits.
    const test::Case rows[] = {
        {"dfu(9998,9999,2.5)", CALC_ERR_OVERFLOW},
        {"dcu(9999,9999)", CALC_OK, 0.49811927192721916},
        {"dfu(9998,9999,2.5)", CALC_ERR_OVERFLOW},
        {"dfu(600,9998,0.01)", CALC_OK, 0.99999999999991529, 1e-12},
        {"dfu(9998,9999,2.5)", CALC_ERR_OVERFLOW},
        {"dfu(600,9998,0.01)+dcu(9999,9999)", CALC_OK, 1.4981192719271346, 1e-12},
        {"{+,dfu(600,9998,0.01),dfu(600,9998,0.01)}", CALC_OK, 1.9999999999998306, 1e-12},
        {"dfu(9999,9998,0.97)", CALC_OK, 0.93609304207629859, 1e-12},
        {"dfu(9998,9999,2.5)+dfu(9999,9998,0.97)", CALC_ERR_OVERFLOW},
        {"dfu(9998,9999,2.5)", CALC_ERR_OVERFLOW},
    };
    for (int pass = 0; pass < 2; ++pass)
        test::expect_cases(rows);
    EXPECT_EQ(filled_entries(), 4);
}

// Called as the evaluator calls a handler, but with a range error already
// pending: the sum's own outcome is added to it, never put in its place.
TEST(SumMemo, KeepsARangeErrorNotedBeforeTheSum) {
    struct Step {
        Handler handler;
        std::initializer_list<double> args;
        bool pending_before;
        bool pending_after;
    };
    const Step steps[] = {
        {fn_dcu, {9999, 9999}, true, true},          // computed
        {fn_dcu, {9999, 9999}, true, true},          // remembered
        {fn_dcu, {9999, 9999}, false, false},        // remembered
        {fn_dfu, {9998, 9999, 2.5}, false, true},    // computed, its own error
        {fn_dfu, {9998, 9999, 2.5}, false, true},    // remembered
        {fn_dfu, {9998, 9999, 2.5}, true, true},     // remembered
        {fn_dfu, {9999, 9998, 0.97}, false, false},  // computed, rescaled
        {fn_dfu, {9999, 9998, 0.97}, false, false},  // remembered
        {fn_dtl, {601, 1}, true, true},              // computed
        {fn_dtl, {601, 1}, false, false},            // remembered
    };
    forget_every_sum();
    for (const Step &step : steps) {
        if (step.pending_before)
            note_range_error();
        else
            clear_math_error();
        test::Call got = test::call(step.handler, step.args);
        EXPECT_EQ(got.code, CALC_OK);
        EXPECT_EQ(pending_math_error(), step.pending_after ? CALC_ERR_OVERFLOW : CALC_OK)
            << "args " << step.args.begin()[0] << ", " << step.args.begin()[1];
    }
    clear_math_error();
    EXPECT_EQ(filled_entries(), 4);
}

}  // namespace
}  // namespace qv
