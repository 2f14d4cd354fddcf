// SPDX-License-Identifier: MIT
// The last few long finite sums a thread computed: the t, chi-square and F
// tails run about k/2 dependent steps for k degrees of freedom, some 30 µs at
// 10,000 degrees, and a text that repeats such a call with the same
// arguments would pay for every copy. Each entry holds the sum, the exact
// bits of its inputs, its result and whether its computation noted a range
// error, so that a remembered result is in every bit, and in its code, what
// computing it again gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace qv {

// Which sum an entry holds; none marks an entry never filled.
enum class SumKind : uint8_t { none, t_lower, chi_square_upper, f_upper };

// The bytes that carry a long double's value. The x87 format fills 10 bytes
// of a slot of 12 or 16 whose padding is unspecified.
struct ValueBits {
    uint64_t words[2] = {};
    friend bool operator==(const ValueBits &, const ValueBits &) = default;
};

inline constexpr std::size_t kLongDoubleValueBytes =
    std::numeric_limits<long double>::digits == 64 ? 10 : sizeof(long double);
static_assert(kLongDoubleValueBytes <= sizeof(ValueBits), "a long double fits the key");

inline ValueBits bits_of(long double value) {
    ValueBits bits;
    std::memcpy(bits.words, &value, kLongDoubleValueBytes);
    return bits;
}

struct SumKey {
    SumKind kind = SumKind::none;
    int64_t first = 0;   // degrees of freedom
    int64_t second = 0;  // the F sum's second count; 0 for the others
    ValueBits value;     // t, x or f, by its bits
    friend bool operator==(const SumKey &, const SumKey &) = default;
};

struct RememberedSum {
    SumKey key;
    long double result = 0.0L;
    bool range_error = false;  // the computation noted one
    uint64_t last_use = 0;     // 0 for an entry never filled
};

inline constexpr int kRememberedSums = 8;

// Replaced in order of least recent use: the constant part of a plotted text
// stays while the part that changes with x passes through.
struct SumMemo {
    RememberedSum entries[kRememberedSums] = {};
    uint64_t clock = 0;

    // The entry that holds key, marked as used now; null when none does.
    RememberedSum *find(const SumKey &key) {
        for (RememberedSum &entry : entries) {
            if (entry.key == key) {
                entry.last_use = ++clock;
                return &entry;
            }
        }
        return nullptr;
    }

    void keep(const SumKey &key, long double result, bool range_error) {
        RememberedSum *oldest = &entries[0];
        for (RememberedSum &entry : entries)
            if (entry.last_use < oldest->last_use)
                oldest = &entry;
        *oldest = {key, result, range_error, ++clock};
    }
};

}  // namespace qv
