// SPDX-License-Identifier: MIT
// Julian Day numbers, packed Gregorian dates, the clock and the random generator.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <initializer_list>
#include <limits>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#endif

#include "calendar.h"
#include "case_table.h"
#include "eval.h"
#include "handler.h"
#include "handler_call.h"
#include "other_thread.h"

namespace qv {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using test::Call;
using test::call;

double julian(double y, double mo, double d, double h, double mi) {
    Call got = call(fn_juliandate, {y, mo, d, h, mi});
    EXPECT_EQ(got.code, CALC_OK) << y << "-" << mo << "-" << d << " " << h << ":" << mi;
    return got.value;
}

double gregorian(double jd) { return call(fn_gregoriandate, {jd}).value; }

// Julian Days of a standard astronomical table (Meeus, Astronomical
// Algorithms, ch. 7), given there as dates with a decimal day.
TEST(JulianDate, PublishedDayNumbers) {
    struct Row {
        int year, month, day, hour;
        double jd;
    };
    const Row rows[] = {
        {2000, 1, 1, 12, 2451545.0},  {1999, 1, 1, 0, 2451179.5},  {1987, 1, 27, 0, 2446822.5},
        {1987, 6, 19, 12, 2446966.0}, {1988, 1, 27, 0, 2447187.5}, {1988, 6, 19, 12, 2447332.0},
        {1900, 1, 1, 0, 2415020.5},   {1600, 1, 1, 0, 2305447.5},  {1600, 12, 31, 0, 2305812.5},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(julian(row.year, row.month, row.day, row.hour, 0), row.jd)
            << row.year << "-" << row.month << "-" << row.day;
    }
}

TEST(JulianDate, ArgumentsAndRanges) {
    struct Row {
        const char *text;
        std::initializer_list<double> args;
        int32_t code;
        double value;
    };
    const Row rows[] = {
        {"2000-01-01 00:00", {2000, 1, 1, 0, 0}, CALC_OK, 2451544.5},
        {"1999-12-31 23:59", {1999, 12, 31, 23, 59}, CALC_OK, 2451544.5 - 1.0 / 1440},
        {"fractions are truncated", {2000.9, 1.5, 1.9, 12.7, 0.2}, CALC_OK, 2451545.0},
        {"minute -0.5 truncates to 0", {2000, 1, 1, 0, -0.5}, CALC_OK, 2451544.5},
        {"month 13", {2000, 13, 1, 0, 0}, CALC_ERR_CALL, 0},
        {"month 0", {2000, 0, 1, 0, 0}, CALC_ERR_CALL, 0},
        {"day 0", {2000, 1, 0, 0, 0}, CALC_ERR_CALL, 0},
        {"day 32", {2000, 1, 32, 0, 0}, CALC_ERR_CALL, 0},
        {"hour 24", {2000, 1, 1, 24, 0}, CALC_ERR_CALL, 0},
        {"hour -1", {2000, 1, 1, -1, 0}, CALC_ERR_CALL, 0},
        {"minute 60", {2000, 1, 1, 0, 60}, CALC_ERR_CALL, 0},
        {"month NaN", {2000, kNaN, 1, 0, 0}, CALC_ERR_CALL, 0},
        {"day inf", {2000, 1, kInf, 0, 0}, CALC_ERR_CALL, 0},
        {"hour 1e300", {2000, 1, 1, 1e300, 0}, CALC_ERR_CALL, 0},
        {"minute -1e300", {2000, 1, 1, 0, -1e300}, CALC_ERR_CALL, 0},
    };
    for (const Row &row : rows) {
        Call got = call(fn_juliandate, row.args);
        EXPECT_EQ(got.code, row.code) << row.text;
        EXPECT_NEAR(got.value, row.value, 1e-9) << row.text;
    }
    // Day 31 runs on into the next month.
    EXPECT_EQ(julian(2000, 2, 31, 0, 0), julian(2000, 3, 2, 0, 0));
    EXPECT_EQ(julian(2001, 4, 31, 0, 0), julian(2001, 5, 1, 0, 0));
    // The year is not checked: far years give a number, never an error.
    for (double year : {-1e6, 0.0, 1e15, kNaN})
        EXPECT_EQ(call(fn_juliandate, {year, 6, 15, 12, 0}).code, CALC_OK) << year;
}

// Days counted by the standard library's proleptic Gregorian calendar.
double reference_julian(int y, unsigned mo, unsigned d, int h, int mi) {
    using namespace std::chrono;
    sys_days day = year_month_day{year{y}, month{mo}, std::chrono::day{d}};
    // 1970-01-01 00:00 is Julian Day 2440587.5.
    return day.time_since_epoch().count() + 2440587.5 + h / 24.0 + mi / 1440.0;
}

TEST(JulianDate, RoundTripsThroughGregorianAcrossCenturies) {
    const unsigned month_days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int year = 1583; year <= 2600; year += 37) {
        for (unsigned month = 1; month <= 12; ++month) {
            for (unsigned day : {1u, 15u, month_days[month - 1]}) {
                int hour = static_cast<int>((year + month * 7 + day) % 24);
                int minute = static_cast<int>((year * 3 + month + day * 11) % 60);
                std::string when = std::to_string(year) + "-" + std::to_string(month) + "-" +
                                   std::to_string(day) + " " + std::to_string(hour) + ":" +
                                   std::to_string(minute);
                double jd = julian(year, month, day, hour, minute);
                EXPECT_NEAR(jd, reference_julian(year, month, day, hour, minute), 1e-8) << when;
                double packed = year * 1e8 + month * 1e6 + day * 1e4 + hour * 100 + minute;
                EXPECT_EQ(gregorian(jd), packed) << when << " gave " << std::fixed << gregorian(jd);
            }
        }
    }
}

TEST(GregorianDate, PackedDatesAndMinuteRounding) {
    struct Row {
        const char *text;
        double jd;
        double packed;
    };
    const double minute = 1.0 / 1440;
    const double second = 1.0 / 86400;
    const Row rows[] = {
        {"2000-01-01 12:00", 2451545.0, 200001011200},
        {"2000-01-01 00:00", 2451544.5, 200001010000},
        {"1987-01-27 00:00", 2446822.5, 198701270000},
        {"2024-02-29 06:30", julian(2024, 2, 29, 6, 30), 202402290630},
        {"06:30:29 rounds down", julian(2024, 2, 29, 6, 30) + 29 * second, 202402290630},
        {"06:30:31 rounds up", julian(2024, 2, 29, 6, 30) + 31 * second, 202402290631},
        // A rounded-up 60th minute carries into the hour...
        {"10:59:40 is 11:00", julian(2000, 1, 1, 10, 59) + 40 * second, 200001011100},
        // ...but never into the day.
        {"23:59:40 is hour 24", julian(2000, 1, 1, 23, 59) + 40 * second, 200001012400},
        {"23:59 exactly", julian(2000, 1, 1, 23, 59), 200001012359},
        {"one minute before noon", 2451545.0 - minute, 200001011159},
    };
    for (const Row &row : rows)
        EXPECT_EQ(gregorian(row.jd), row.packed)
            << row.text << " gave " << std::fixed << gregorian(row.jd);
    // Any number is accepted, however far from any calendar.
    for (double jd : {-1e7, 0.0, 1e300, -1e300, kInf, kNaN})
        EXPECT_EQ(call(fn_gregoriandate, {jd}).code, CALC_OK) << jd;
}

// The re-entrant breakdowns, as each platform's run-time library names them.
void local_parts(std::time_t t, std::tm &parts) {
#if defined(_WIN32)
    localtime_s(&parts, &t);
#else
    localtime_r(&t, &parts);
#endif
}

void universal_parts(std::time_t t, std::tm &parts) {
#if defined(_WIN32)
    gmtime_s(&parts, &t);
#else
    gmtime_r(&t, &parts);
#endif
}

// The three readings of one broken-down time, as the handlers report them.
double date_of(const std::tm &t) {
    return (t.tm_year + 1900) * 10000.0 + (t.tm_mon + 1) * 100.0 + t.tm_mday;
}
double time_of(const std::tm &t) { return t.tm_hour * 10000.0 + t.tm_min * 100.0 + t.tm_sec; }

// A reading taken between two clock reads matches one of them.
void expect_clock(Handler handler, void (*breakdown)(std::time_t, std::tm &), const char *name) {
    struct Selector {
        double s;
        double (*reading)(const std::tm &);
    };
    const Selector selectors[] = {
        {1, date_of},
        {1e300, date_of},
        {0, [](const std::tm &t) { return double(t.tm_wday); }},
        {-0.0, [](const std::tm &t) { return double(t.tm_wday); }},
        {-1, time_of},
        {-1e300, time_of},
    };
    for (const Selector &selector : selectors) {
        std::time_t before = std::time(nullptr);
        Call got = call(handler, {selector.s});
        std::time_t after = std::time(nullptr);
        std::tm early{}, late{};
        breakdown(before, early);
        breakdown(after, late);
        EXPECT_EQ(got.code, CALC_OK) << name << "(" << selector.s << ")";
        EXPECT_TRUE(got.value == selector.reading(early) || got.value == selector.reading(late))
            << name << "(" << selector.s << ") = " << got.value;
    }
}

TEST(Clock, LocalAndUniversalReadings) {
    expect_clock(fn_loctime, local_parts, "loctime");
    expect_clock(fn_utctime, universal_parts, "utctime");
}

// The first draws of the generator from state 1; each is
// ((state = state * 214013 + 2531011) >> 16) & 32767.
constexpr double kFirstDraws[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};

double draw(double scale = 1) { return call(fn_rnd, {scale}).value; }

TEST(Random, SeedsAndSequences) {
    EXPECT_EQ(call(fn_randomize, {1}).value, 0.0);
    for (double want : kFirstDraws)
        EXPECT_EQ(draw(), want);

    // The seed is the low 32 bits of the integer part.
    call(fn_randomize, {5});
    double a = draw(), b = draw();
    call(fn_randomize, {4294967301.0});
    EXPECT_EQ(draw(), a);
    EXPECT_EQ(draw(), b);
    call(fn_randomize, {5.9});
    EXPECT_EQ(draw(), a);

    call(fn_randomize, {1});
    EXPECT_EQ(draw(2.5), 41 * 2.5);
    EXPECT_EQ(draw(-1), -18467);
    EXPECT_EQ(draw(0), 0);
    EXPECT_EQ(draw(1.0 / 32768), 26500.0 / 32768);
}

TEST(Random, DrawsStayInTheirRange) {
    call(fn_randomize, {12345});
    for (int i = 0; i < 1000; ++i) {
        double r = draw();
        ASSERT_EQ(r, std::floor(r));
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
        double fraction = draw(1.0 / 32768);
        ASSERT_GE(fraction, 0);
        ASSERT_LT(fraction, 1);
    }
    // Arguments no expression can produce still draw and scale.
    EXPECT_TRUE(std::isnan(draw(kNaN)));
    EXPECT_EQ(call(fn_randomize, {kNaN}).code, CALC_OK);
}

TEST(Random, NegativeSeedTakesTheClock) {
    auto first_from = [](std::time_t seed) {
        uint32_t state = static_cast<uint32_t>(seed) * 214013u + 2531011u;
        return double((state >> 16) & 32767u);
    };
    std::time_t before = std::time(nullptr);
    call(fn_randomize, {-1});
    std::time_t after = std::time(nullptr);
    double r = draw();
    EXPECT_TRUE(r == first_from(before) || r == first_from(after)) << r;
}

TEST(Random, EachThreadHasItsOwnGeneratorFromOne) {
    call(fn_randomize, {777});
    double mine = draw();
    double theirs[2] = {};
    test::run_on_other_thread([&] {
        theirs[0] = draw();
        theirs[1] = draw();
    });
    EXPECT_EQ(theirs[0], kFirstDraws[0]);
    EXPECT_EQ(theirs[1], kFirstDraws[1]);
    // The other thread's draws left this thread's sequence where it was.
    call(fn_randomize, {777});
    EXPECT_EQ(draw(), mine);
}

TEST(CalendarInExpressions, ThroughTheEvaluator) {
    const test::Case rows[] = {
        {"juliandate(2000, 1, 1, 12, 0)", CALC_OK, 2451545.0},
        {"juliandate(2000, 13, 1, 0, 0)", CALC_ERR_CALL, 0},
        {"juliandate(2000, 1, 1, 24, 0)", CALC_ERR_CALL, 0},
        {"juliandate(2000, 1, 1, 0)", CALC_ERR_ARGS, 0},
        {"gregoriandate(2451545)", CALC_OK, 200001011200},
        {"gregoriandate(juliandate(2024, 2, 29, 6, 30))", CALC_OK, 202402290630},
        {"randomize(1)", CALC_OK, 0},
        {"rnd(1)", CALC_OK, 41},
        {"0&rnd(1)", CALC_OK, 0},  // no short cut: the draw still happens
        {"rnd(1)", CALC_OK, 6334},
    };
    test::expect_cases(rows);
    test::Outcome weekday = test::eval("loctime(0)");
    EXPECT_EQ(weekday.code, CALC_OK);
    EXPECT_GE(weekday.value, 0);
    EXPECT_LE(weekday.value, 6);
}

}  // namespace
}  // namespace qv
