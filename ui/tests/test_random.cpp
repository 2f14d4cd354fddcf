// SPDX-License-Identifier: MIT
// The generator's arithmetic is checked through its own outputs: every value
// is a state / 2^24, so consecutive values must follow the congruence exactly,
// and the state a seed produced can be read back by stepping one value back.
#include "ui/random.h"

#include "data_rows.h"

#include <QTest>
#include <QTime>
#include <bit>
#include <cstdint>
#include <set>

namespace {

constexpr uint32_t multiplier = 1140671485u;
constexpr uint32_t increment = 12820163u;
constexpr uint32_t mask = 0xFFFFFFu;

uint32_t stateOf(double value) {
    const double scaled = value * 16777216.0;
    return static_cast<uint32_t>(scaled);
}

uint32_t step(uint32_t state) { return (state * multiplier + increment) & mask; }

// The multiplier is odd, so it has an inverse mod 2^24 (Newton's iteration
// doubles the correct low bits each round).
uint32_t inverseMultiplier() {
    uint32_t inverse = multiplier;
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - multiplier * inverse;
    return inverse & mask;
}

// The state a value was stepped from.
uint32_t stateBefore(double value) {
    return ((stateOf(value) - increment) * inverseMultiplier()) & mask;
}

uint32_t fold(uint32_t bits) { return (bits ^ (bits >> 16)) & 0xFFFFu; }

}  // namespace

class TestRandom : public QObject {
    Q_OBJECT
private slots:
    void valuesFollowTheCongruence();
    void seedSetsTheMiddleBitsAndKeepsTheLowByte_data();
    void seedSetsTheMiddleBitsAndKeepsTheLowByte();
    void sameSeedStillAdvancesThroughAllLowBytes();
    void timerSeedComesFromTheClock();
    void timerReseedsWithinOneTickGiveNewValues();
};

void TestRandom::valuesFollowTheCongruence() {
    QCOMPARE(step(stateBefore(0.25)), stateOf(0.25));  // the helper inverts the step
    double previous = ui::rnd();
    for (int i = 0; i < 1000; ++i) {
        const double value = ui::rnd();
        QVERIFY(value >= 0.0 && value < 1.0);
        QCOMPARE(value * 16777216.0, static_cast<double>(stateOf(value)));  // a 24-bit fraction
        QCOMPARE(stateOf(value), step(stateOf(previous)));
        previous = value;
    }
}

void TestRandom::seedSetsTheMiddleBitsAndKeepsTheLowByte_data() {
    QTest::addColumn<double>("seed");
    QTest::addColumn<uint32_t>("middle");  // the folded high word of the double
    row("0", 0.0, 0x0000u);
    row("1", 1.0, 0x3FF0u);
    row("-2.5", -2.5, 0xC004u);
    row("0.1", 0.1, (0x9999u ^ 0x3FB9u));
    row("1e300", 1e300, fold(static_cast<uint32_t>(std::bit_cast<uint64_t>(1e300) >> 32)));
}

void TestRandom::seedSetsTheMiddleBitsAndKeepsTheLowByte() {
    QFETCH(double, seed);
    QFETCH(uint32_t, middle);
    const uint32_t before = stateOf(ui::rnd());
    ui::randomize(seed);
    const uint32_t seeded = stateBefore(ui::rnd());
    QCOMPARE(seeded >> 8, middle);
    QCOMPARE(seeded & 0xFFu, before & 0xFFu);
}

void TestRandom::sameSeedStillAdvancesThroughAllLowBytes() {
    std::set<double> seen;
    ui::randomize(7.0);
    const double first = ui::rnd();
    seen.insert(first);
    for (int i = 1; i < 256; ++i) {
        ui::randomize(7.0);
        seen.insert(ui::rnd());
    }
    QCOMPARE(seen.size(), size_t(256));
    ui::randomize(7.0);
    QCOMPARE(ui::rnd(), first);  // the low byte has gone round its full period
}

void TestRandom::timerSeedComesFromTheClock() {
    ui::rnd();
    const int before = QTime::currentTime().msecsSinceStartOfDay();
    ui::randomize();
    const int after = QTime::currentTime().msecsSinceStartOfDay();
    const uint32_t middle = stateBefore(ui::rnd()) >> 8;
    // Every millisecond the call may have read, also across midnight.
    constexpr int day = 24 * 60 * 60 * 1000;
    bool matched = false;
    for (int ms = before;; ms = (ms + 1) % day) {
        const float seconds = static_cast<float>(ms / 1000.0);
        matched = matched || fold(std::bit_cast<uint32_t>(seconds)) == middle;
        if (ms == after)
            break;
    }
    QVERIFY2(matched, "the seed is not the timer's float bits folded into 16 bits");
}

void TestRandom::timerReseedsWithinOneTickGiveNewValues() {
    std::set<double> values;
    for (int i = 0; i < 61; ++i) {
        ui::randomize();
        values.insert(ui::rnd());
    }
    QCOMPARE(values.size(), size_t(61));
}

QTEST_APPLESS_MAIN(TestRandom)
#include "test_random.moc"
