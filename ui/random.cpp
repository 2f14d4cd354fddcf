// SPDX-License-Identifier: MIT
// A 24-bit linear congruential generator in the classic BASIC form. The seed
// functions overwrite only the middle sixteen bits of the state and keep its
// low byte, so the low byte (a full-period generator mod 256 of its own)
// carries the history across reseeds: reseeding from an unchanged timer value
// still yields a new number each time.
#include "ui/random.h"

#include <QTime>
#include <bit>
#include <cstdint>

namespace ui {
namespace {

constexpr uint32_t multiplier = 1140671485u;
constexpr uint32_t increment = 12820163u;
constexpr uint32_t stateMask = 0xFFFFFFu;
constexpr double stateRange = 16777216.0;  // 2^24

uint32_t state = 0x50000u;  // the generator's state before any seed

void mixSeed(uint32_t bits) {
    const uint32_t folded = (bits ^ (bits >> 16)) & 0xFFFFu;
    state = (state & 0xFFu) | (folded << 8);
}

// Seconds since local midnight; the seed takes them as a float, as the timer
// of the classic platform delivers them.
float timer() { return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay() / 1000.0); }

}  // namespace

void randomize() { mixSeed(std::bit_cast<uint32_t>(timer())); }

void randomize(double seed) { mixSeed(static_cast<uint32_t>(std::bit_cast<uint64_t>(seed) >> 32)); }

double rnd() {
    // Unsigned arithmetic wraps mod 2^32, which keeps the low 24 bits exact.
    state = (state * multiplier + increment) & stateMask;
    return state / stateRange;
}

}  // namespace ui
