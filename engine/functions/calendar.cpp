// SPDX-License-Identifier: MIT
// Julian Day numbers and Gregorian dates, the system clock, and the
// pseudo-random generator.
//
// The date conversions run in double precision on purpose: their divisions
// are multiplications by rounded reciprocals, and only double rounding makes
// for example 60 * 0.016666666666666666 come out as exactly 1. On 32-bit x86
// the compiler would keep them in the x87's extended registers, so there they
// are moved to SSE2, whose doubles are doubles.
#include "calendar.h"

#include <cmath>
#include <cstdint>
#include <ctime>

#include "integer_conv.h"
#include "math_error.h"

#if defined(__i386__) && defined(__GNUC__) && !defined(__clang__)
// "used" keeps the ordinary calling convention for these internal functions.
#define QV_DOUBLE_ARITHMETIC __attribute__((target("sse2,fpmath=sse"), used))
#else
#define QV_DOUBLE_ARITHMETIC
#endif

namespace qv {
namespace {

// Reciprocals of 100, 36524.25, 365.25, 30.6001, 24, 1440 and 60, as stored.
constexpr double kOver100 = 0.01;
constexpr double kOverCentury = 2.7379070069885075e-05;
constexpr double kOverYear = 0.0027378507871321013;
constexpr double kOverMonth = 0.03267963176590926;
constexpr double kOverDayHours = 0.041666666666666664;
constexpr double kOverDayMinutes = 0.0006944444444444445;
constexpr double kOverHourMinutes = 0.016666666666666666;

// The day count's offset, and the origin from which the inverse counts
// Gregorian centuries.
constexpr double kJulianOffset = 1720996.5;
constexpr double kGregorianCenturyBase = 1867216.25;

// The integer part toward zero, as modf gives it.
double ip(double v) { return std::trunc(v); }

// Written as a positive test so that NaN fails it too.
bool in_range(double v, double low, double high) { return v >= low && v <= high; }

QV_DOUBLE_ARITHMETIC
double julian_day(double year, double month, double day, double hour, double minute) {
    // January and February count as months 13 and 14 of the year before.
    if (month < 3) {
        year -= 1;
        month += 12;
    }
    double century = ip(year * kOver100);
    return ip(year * 365.25) - century + ip(century * 0.25) + day + ip((month + 1) * 30.6001) +
           hour * kOverDayHours + minute * kOverDayMinutes + kJulianOffset;
}

// year * 10^8 + month * 10^6 + day * 10^4 + hour * 100 + minute.
QV_DOUBLE_ARITHMETIC
double packed_date(double jd) {
    double z = ip(jd + 0.5);
    double fraction = (jd + 0.5) - z;  // of the day, counted from midnight
    double alpha = ip((z - kGregorianCenturyBase) * kOverCentury);
    double a = ip(alpha + z + 1 - ip(alpha * 0.25));
    double b = a + 1524;
    double c = ip((b - 122.1) * kOverYear);
    double d = ip(c * 365.25);
    double e = ip((b - d) * kOverMonth);
    double day = ip(b - d - ip(e * 30.6001));
    double month = e < 13.5 ? e - 1 : e - 13;
    double year = month > 2.5 ? c - 4716 : c - 4715;

    double hours = fraction * 24;
    double hour = ip(hours);
    double minute = ip((hours - hour) * 60 + 0.5);
    // A minute rounded up to 60 carries into the hour but not into the day.
    if (minute >= 60) {
        hour = ip(ip(minute * kOverHourMinutes) + hour);
        minute = ip(library_call([&] { return std::fmod(minute, 60.0); }));
    }
    return year * 100000000 + month * 1000000 + day * 10000 + hour * 100 + minute;
}

// The date (s > 0), the weekday with Sunday 0 (s = 0) or the time of day (s < 0).
double clock_reading(const std::tm &t, double selector) {
    if (selector > 0)
        return (t.tm_year + 1900) * 10000.0 + (t.tm_mon + 1) * 100.0 + t.tm_mday;
    if (selector == 0)
        return t.tm_wday;
    return t.tm_hour * 10000.0 + t.tm_min * 100.0 + t.tm_sec;
}

// The re-entrant breakdowns of a calendar time; POSIX and the Windows
// run-time library spell them differently. False when the time lies beyond
// what a tm can hold.
bool local_parts(const std::time_t &now, std::tm &parts) {
#if defined(_WIN32)
    return localtime_s(&parts, &now) == 0;
#else
    return localtime_r(&now, &parts) != nullptr;
#endif
}

bool universal_parts(const std::time_t &now, std::tm &parts) {
#if defined(_WIN32)
    return gmtime_s(&parts, &now) == 0;
#else
    return gmtime_r(&now, &parts) != nullptr;
#endif
}

using Breakdown = bool (*)(const std::time_t &, std::tm &);

long double read_clock(const double *args, int32_t *status, Breakdown breakdown) {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    // Rather than pass off an empty record as a date, a clock that cannot be
    // read or broken down is reported.
    if (now == static_cast<std::time_t>(-1) || !breakdown(now, parts)) {
        *status = CALC_ERR_CALL;
        return 0.0L;
    }
    return clock_reading(parts, args[0]);
}

// The generator is per thread, so that one caller's sequence is not
// disturbed by another's draws; every thread starts from 1.
thread_local uint32_t random_state = 1;

uint32_t next_random() {
    random_state = random_state * 214013u + 2531011u;
    return (random_state >> 16) & 32767u;
}

}  // namespace

long double fn_juliandate(double *args, int32_t *status) {
    double year = ip(args[0]);
    double month = ip(args[1]);
    double day = ip(args[2]);
    double hour = ip(args[3]);
    double minute = ip(args[4]);
    // The year is not checked, and day 31 is accepted in every month: the
    // formula then runs on into the next month.
    if (!in_range(month, 1, 12) || !in_range(day, 1, 31) || !in_range(hour, 0, 23) ||
        !in_range(minute, 0, 59)) {
        *status = CALC_ERR_CALL;
        return 0.0L;
    }
    return julian_day(year, month, day, hour, minute);
}

long double fn_gregoriandate(double *args, int32_t *) { return packed_date(args[0]); }

long double fn_loctime(double *args, int32_t *status) {
    return read_clock(args, status, local_parts);
}

long double fn_utctime(double *args, int32_t *status) {
    return read_clock(args, status, universal_parts);
}

long double fn_randomize(double *args, int32_t *) {
    double seed = args[0];
    random_state = seed < 0 ? static_cast<uint32_t>(std::time(nullptr)) : to_uint32(seed);
    return 0.0L;
}

long double fn_rnd(double *args, int32_t *) {
    return static_cast<long double>(next_random()) * args[0];
}

}  // namespace qv
