// SPDX-License-Identifier: MIT
// The keyword table: every name of the expression language, in 26 buckets by
// first letter.
#pragma once

#include <bit>
#include <cstdint>

#include "handler.h"

namespace qv {

// The flags column: what the recorder and the lookup must know of a row
// beyond its value or handler.
enum KeywordFlag : uint32_t {
    kVariableX = 1u << 0,   // the run's input x, not a value fixed at recording
    kVariableY = 1u << 1,   // the run's input y
    kPerCallRow = 1u << 2,  // read from the calling thread's copy (which, in the bits above)
    kQuiet = 1u << 3,       // the handler never reaches library_call: it cannot note
                            // a range error, so its calls need no look at the pending one
};

// Which of the thread's copies (CallRows) a per-call row stands for.
enum CallRow : uint32_t { kCallX, kCallY, kCallIntMax, kCallMaxVal, kCallMinVal };
inline constexpr int kCallRowShift = 8;
constexpr uint32_t per_call(CallRow copy) {
    return kPerCallRow | static_cast<uint32_t>(copy) << kCallRowShift;
}
constexpr CallRow call_row_of(uint32_t flags) {
    return static_cast<CallRow>(flags >> kCallRowShift);
}

struct Keyword {
    const char *name;               // lower-case ASCII; null in the record that ends a bucket
    int32_t argc;                   // 0 constant, 1..5 fixed arity, -1 register-list function
    double value;                   // argc 0 only
    Handler handler;                // argc 1..5
    ListHandler list_handler;       // argc -1
    uint32_t flags;                 // KeywordFlag bits
    DoubleRoutineFunction routine;  // argc 1 only, or null
};

// The values of the per-call limits, by bit pattern so that no decimal
// conversion can move them: the largest 32-bit unsigned integer, the largest
// finite double and the smallest normal one.
inline constexpr double kIntMax = std::bit_cast<double>(uint64_t{0x41EFFFFFFFE00000});
inline constexpr double kMaxVal = std::bit_cast<double>(uint64_t{0x7FEFFFFFFFFFFFFF});
inline constexpr double kMinVal = std::bit_cast<double>(uint64_t{0x0010000000000000});

// The row whose name equals token (ASCII letters folded), or null. For the
// per-call names x, y, intmax, maxval and minval it is the calling thread's
// own copy of the row.
const Keyword *find_keyword(const char *token);

// Writes the calling thread's per-call rows x, y, intmax, maxval and minval.
void set_call_rows(double x, double y);

// The bucket index, for tests that walk the table: 26 entries, q and w null.
const Keyword *const *keyword_buckets();

// Every row of the table, bucket by bucket, for the same tests.
template <typename Visit> void for_each_keyword(Visit visit) {
    for (const Keyword *const *bucket = keyword_buckets(); bucket != keyword_buckets() + 26;
         ++bucket)
        for (const Keyword *row = *bucket; row && row->name; ++row)
            visit(*row);
}

}  // namespace qv
