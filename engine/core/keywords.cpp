// SPDX-License-Identifier: MIT
// The keyword table as data: units and SI prefixes, mathematical constants,
// the variables, the per-call limits and every function with its arity.
#include "keywords.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "../functions/calendar.h"
#include "../functions/distributions.h"
#include "../functions/elementary.h"
#include "../functions/integer.h"
#include "../functions/statistics.h"
#include "platform_trig.h"
#include "thread_state.h"

namespace qv {
namespace {

// Constants are stored by bit pattern so that no decimal conversion can move them.
constexpr double bits(uint64_t pattern) { return std::bit_cast<double>(pattern); }

// The double routine of abs.
double absolute(double x) { return std::fabs(x); }

// One row a line, read as data. keyword_notes.txt beside it says what each
// name means, one line per row in this order; a test holds the two together.
// clang-format off
const Keyword bucket_a[] = {
    {"angstrom", 0, bits(0x3DDB7CDFD9D7BDBB), nullptr, nullptr, 0, nullptr},  // 1e-10
    {"are", 0, bits(0x4059000000000000), nullptr, nullptr, 0, nullptr},  // 100.0
    {"acre", 0, bits(0x40AF9DB851EB851F), nullptr, nullptr, 0, nullptr},  // 4046.86
    {"atto", 0, bits(0x3C32725DD1D243AC), nullptr, nullptr, 0, nullptr},  // 1e-18
    {"asin", 1, 0.0, fn_asin, nullptr, 0, nullptr},
    {"acos", 1, 0.0, fn_acos, nullptr, 0, nullptr},
    {"atan", 1, 0.0, fn_atan, nullptr, kQuiet, nullptr},
    {"atan2", 2, 0.0, fn_atan2, nullptr, kQuiet, nullptr},
    {"asinh", 1, 0.0, fn_asinh, nullptr, 0, nullptr},
    {"acosh", 1, 0.0, fn_acosh, nullptr, 0, nullptr},
    {"atanh", 1, 0.0, fn_atanh, nullptr, 0, nullptr},
    {"abs", 1, 0.0, fn_abs, nullptr, kQuiet, absolute},
    {"adddw", 2, 0.0, fn_adddw, nullptr, 0, nullptr},
    {nullptr, -1, 0.0, nullptr, nullptr, 0, nullptr},
};

const Keyword bucket_b[] = {
    {"bessel1", 2, 0.0, fn_bessel1, nullptr, 0, nullptr},
    {"bessel2", 2, 0.0, fn_bessel2, nullptr, 0, nullptr},
    {nullptr, -1, 0.0, nullptr, nullptr, 0, nullptr},
};

const Keyword bucket_c[] = {
    {"cubicinch", 0, bits(0x3EF12EE0EFEDAEDD), nullptr, nullptr, 0, nullptr},  // 1.63871e-05
    {"cubicfoot", 0, bits(0x3F9CFF1447B5A137), nullptr, nullptr, 0, nullptr},  // 0.0283168
    {"centi", 0, bits(0x3F847AE147AE147B), nullptr, nullptr, 0, nullptr},  // 0.01
    {"carat", 0, bits(0x3F2A36E2EB1C432D), nullptr, nullptr, 0, nullptr},  // 0.0002
    {"ceil", 1, 0.0, fn_ceil, nullptr, 0, nullptr},
    {"cos", 1, 0.0, fn_cos, nullptr, kQuiet, kPlatformCos},
    {"cosh", 1, 0.0, fn_cosh, nullptr, 0, nullptr},
    {"cmb", 2, 0.0, fn_cmb, nullptr, 0, nullptr},
    {nullptr, -1, 0.0, nullptr, nullptr, 0, nullptr},
};

const Keyword bucket_d[] = {
    {"deka", 0, bits(0x4024000000000000), nullptr, nullptr, 0, nullptr},  // 10.0
    {"deci", 0, bits(0x3FB999999999999A), nullptr, nullptr, 0, nullptr},  // 0.1
    {"dminval", 0, bits(0x0000000000000001), nullptr, nullptr, 0, nullptr},  // 5e-324
    {"divdw", 2, 0.0, fn_divdw, nullptr, 0, nullptr},
    {"dnl", 1, 0.0, fn_dnl, nullptr, 0, nullptr},
    {"dnu", 1, 0.0, fn_dnu, nullptr, 0, nullptr},
    {"dtl", 2, 0.0, fn_dtl, nullptr, 0, nullptr},
    {"dtu", 2, 0.0, fn_dtu, nullptr, 0, nullptr},
    {"dcl", 2, 0.0, fn_dcl, nullptr, 0, nullptr},
    {"dcu", 2, 0.0, fn_dcu, nullptr, 0, nullptr},
    {"dfl", 3, 0.0, fn_dfl, nullptr, 0, nullptr},
    {"dfu", 3, 0.0, fn_dfu, nullptr, 0, nullptr},
    {"deg", 1, 0.0, fn_deg, nullptr, 0, nullptr},
    {nullptr, -1, 0.0, nullptr, nullptr, 0, nullptr},
};

const Keyword bucket_e[] = {
    {"exa", 0, bits(0x43ABC16D674EC800), nullptr, nullptr, 0, nullptr},  // 1e+18
    {"e", 0, bits(0x4005BF0A8B145769), nullptr, nullptr, 0, nullptr},  // 2.718281828459045
    {"exp", 1, 0.0, fn_exp, nullptr, kQuiet, nullptr},
    {nullptr, -1, 0.0, nullptr, nullptr, 0, nullptr},
};

const Keyword bucket_f[] = {
    {"foot", 0, bits(0x3FD381D7DBF487FD), nullptr, nullptr, 0, nullptr},  // 0.3048
    {"femto", 0, bits(0x3CD203AF9EE75616), nullptr, nullptr, 0, nullptr},  // 1e-15
    {"floor", 1, 0.0, fn_floor, nullptr, 0, nullptr},
    {"fact", 1, 0.0, fn_fact, nullptr, 0, nullptr},
    {"fract", 1, 0.0, fn_fract, nullptr, 0, nullptr},
    {"fmod", 2, 0.0, fn_fmod, nullptr, 0, nullptr},
    {nullptr, -1, 0.0, nullptr, nullptr, 0, nullptr},
};

const Keyword bucket_g[] = {
    {"giga", 0, bits(0x41CDCD6500000000), nullptr, nullptr, 0, nullptr},  // 1000000000.0
    {"grad", 1, 0.0, fn_grad, nullptr, 0, nullptr},
    {"gamma", 1, 0.0, fn_gamma, nullptr, 0, nullptr},
    {"gregoriandate", 1, 0.0, fn_gregoriandate, nullptr, 0, nullptr},
    {"gcm", 2, 0.0, fn_gcm, nullptr, 0, nullptr},
    {nullptr, -1, 0.0, nullptr, nullptr, 0, nullptr},
};

const Keyword bucket_h[] = {
    {"hecto", 0, bits(0x4059000000000000), nullptr, nullptr, 0, nullptr},  // 100.0
    {"hypot", 2, 0.0, fn_hypot, nullptr, kQuiet, nullptr},
    {nullptr, -1, 0.0, nullptr, nullptr, 0, nullptr},
};

const Keyword bucket_i[] = {
    {"intmax", 0, kIntMax, nullptr, nullptr, per_call(kCallIntMax), nullptr},  // the calling thread's copy is read
    {"inch", 0, bits(0x3F9A027525460AA6), nullptr, nullptr, 0, nullptr},  // 0.0254
    {"int", 1, 0.0, fn_int, nullptr, 0, nullptr},
    {nullptr, -1, 0.0, nullptr, nullptr, 0, nullptr},
};

const Keyword bucket_j[] = {
    {"juliandate", 5, 0.0, fn_juliandate, nullptr, 0, nullptr},
    {nullptr, -1, 0.0, nullptr, nullptr, 0, nullptr},
};

const Keyword bucket_k[] = {
    {"kilo", 0, bits(0x408F400000000000), nullptr, nullptr, 0, nullptr},  // 1000.0
    {nullptr, -1, 0.0, nullptr, nullptr, 0, nullptr},
};

const Keyword bucket_l[] = {
    {"liter", 0, bits(0x3F50624DD2F1A9FC), nullptr, nullptr, 0, nullptr},  // 0.001
    {"litre", 0, bits(0x3F50624DD2F1A9FC), nullptr, nullptr, 0, nullptr},  // 0.001
    {"logxy", 2, 0.0, fn_logxy, nullptr, 0, nullptr},
    {"log", 1, 0.0, fn_log, nullptr, kQuiet, nullptr},
    {"ln", 1, 0.0, fn_ln, nullptr, kQuiet, nullptr},
    {"loctime", 1, 0.0, fn_loctime, nullptr, 0, nullptr},
    {"lcm", 2, 0.0, fn_lcm, nullptr, 0, nullptr},
    {"lsb", 1, 0.0, fn_lsb, nullptr, 0, nullptr},
    {"lequ", -1, 0.0, nullptr, fn_lequ, 0, nullptr},
    {nullptr, -1, 0.0, nullptr, nullptr, 0, nullptr},
};

const Keyword bucket_m[] = {
    {"maxval", 0, kMaxVal, nullptr, nullptr, per_call(kCallMaxVal), nullptr},  // the calling thread's copy is read
    {"minval", 0, kMinVal, nullptr, nullptr, per_call(kCallMinVal), nullptr},  // the calling thread's copy is read
    {"mile", 0, bits(0x409925604189374C), nullptr, nullptr, 0, nullptr},  // 1609.344
    {"mega", 0, bits(0x412E848000000000), nullptr, nullptr, 0, nullptr},  // 1000000.0
    {"milli", 0, bits(0x3F50624DD2F1A9FC), nullptr, nullptr, 0, nullptr},  // 0.001
    {"micro", 0, bits(0x3EB0C6F7A0B5ED8D), nullptr, nullptr, 0, nullptr},  // 1e-06
    {"max", 2, 0.0, fn_max, nullptr, 0, nullptr},
    {"min", 2, 0.0, fn_min, nullptr, 0, nullptr},
    {"muldw", 2, 0.0, fn_muldw, nullptr, 0, nullptr},
    {"msb", 1, 0.0, fn_msb, nullptr, 0, nullptr},
    {"mean", -1, 0.0, nullptr, fn_mean, 0, nullptr},
    {"mkdw", 4, 0.0, fn_mkdw, nullptr, 0, nullptr},
    {nullptr, -1, 0.0, nullptr, nullptr, 0, nullptr},
};

const Keyword bucket_n[] = {
    {"nano", 0, bits(0x3E112E0BE826D695), nullptr, nullptr, 0, nullptr},  // 1e-09
    {"not", 1, 0.0, fn_not, nullptr, 0, nullptr},
    {nullptr, -1, 0.0, nullptr, nullptr, 0, nullptr},
};

const Keyword bucket_o[] = {
    {"ounce", 0, bits(0x3F9D07A6BD6E8AF8), nullptr, nullptr, 0, nullptr},  // 0.0283495
    {nullptr, -1, 0.0, nullptr, nullptr, 0, nullptr},
};

const Keyword bucket_p[] = {
    {"pi", 0, bits(0x400921FB54442D18), nullptr, nullptr, 0, nullptr},  // 3.141592653589793
    {"parsec", 0, bits(0x435B6804C1193400), nullptr, nullptr, 0, nullptr},  // 3.0856776e+16
    {"pound", 0, bits(0x3FDD07A84AB75E51), nullptr, nullptr, 0, nullptr},  // 0.45359237
    {"peta", 0, bits(0x430C6BF526340000), nullptr, nullptr, 0, nullptr},  // 1000000000000000.0
    {"pico", 0, bits(0x3D719799812DEA11), nullptr, nullptr, 0, nullptr},  // 1e-12
    {"perm", 2, 0.0, fn_perm, nullptr, 0, nullptr},
    {"pow", 2, 0.0, fn_pow, nullptr, 0, nullptr},
    {nullptr, -1, 0.0, nullptr, nullptr, 0, nullptr},
};

const Keyword bucket_r[] = {
    {"randomize", 1, 0.0, fn_randomize, nullptr, 0, nullptr},
    {"rnd", 1, 0.0, fn_rnd, nullptr, 0, nullptr},
    {"radd", 1, 0.0, fn_radd, nullptr, 0, nullptr},
    {"radg", 1, 0.0, fn_radg, nullptr, 0, nullptr},
    {"root", 2, 0.0, fn_root, nullptr, 0, nullptr},
    {nullptr, -1, 0.0, nullptr, nullptr, 0, nullptr},
};

const Keyword bucket_s[] = {
    {"seamile", 0, bits(0x409CF00000000000), nullptr, nullptr, 0, nullptr},  // 1852.0
    {"squaremile", 0, bits(0x4143C29300000000), nullptr, nullptr, 0, nullptr},  // 2589990.0
    {"splmnt", 1, 0.0, fn_splmnt, nullptr, 0, nullptr},
    {"splexp", 1, 0.0, fn_splexp, nullptr, 0, nullptr},
    {"scale", 2, 0.0, fn_scale, nullptr, 0, nullptr},
    {"subdw", 2, 0.0, fn_subdw, nullptr, 0, nullptr},
    {"sqrt", 1, 0.0, fn_sqrt, nullptr, kQuiet, nullptr},
    {"sin", 1, 0.0, fn_sin, nullptr, kQuiet, kPlatformSin},
    {"sinh", 1, 0.0, fn_sinh, nullptr, 0, nullptr},
    {"sgn", 1, 0.0, fn_sgn, nullptr, kQuiet, nullptr},
    {"sum", -1, 0.0, nullptr, fn_sum, 0, nullptr},
    {"sd", -1, 0.0, nullptr, fn_sd, 0, nullptr},
    {nullptr, -1, 0.0, nullptr, nullptr, 0, nullptr},
};

const Keyword bucket_t[] = {
    {"tera", 0, bits(0x426D1A94A2000000), nullptr, nullptr, 0, nullptr},  // 1000000000000.0
    {"ton", 0, bits(0x408F400000000000), nullptr, nullptr, 0, nullptr},  // 1000.0
    {"tan", 1, 0.0, fn_tan, nullptr, kQuiet, kPlatformTan},
    {"tanh", 1, 0.0, fn_tanh, nullptr, 0, nullptr},
    {nullptr, -1, 0.0, nullptr, nullptr, 0, nullptr},
};

const Keyword bucket_u[] = {
    {"usgallon", 0, bits(0x400E488F861A60D4), nullptr, nullptr, 0, nullptr},  // 3.78543
    {"ukgallon", 0, bits(0x40122F102363B257), nullptr, nullptr, 0, nullptr},  // 4.54596
    {"ukton", 0, bits(0x408FC06011B88F28), nullptr, nullptr, 0, nullptr},  // 1016.0469088
    {"uston", 0, bits(0x408C597A58F7121B), nullptr, nullptr, 0, nullptr},  // 907.18474
    {"utctime", 1, 0.0, fn_utctime, nullptr, 0, nullptr},
    {nullptr, -1, 0.0, nullptr, nullptr, 0, nullptr},
};

const Keyword bucket_v[] = {
    {"variance", -1, 0.0, nullptr, fn_variance, 0, nullptr},
    {nullptr, -1, 0.0, nullptr, nullptr, 0, nullptr},
};

const Keyword bucket_x[] = {
    {"x", 0, 0.0, nullptr, nullptr, kVariableX | per_call(kCallX), nullptr},  // the calling thread's copy is read
    {nullptr, -1, 0.0, nullptr, nullptr, 0, nullptr},
};

const Keyword bucket_y[] = {
    {"y", 0, 0.0, nullptr, nullptr, kVariableY | per_call(kCallY), nullptr},  // the calling thread's copy is read
    {"yard", 0, bits(0x3FED42C3C9EECBFB), nullptr, nullptr, 0, nullptr},  // 0.9144
    {"yotta", 0, bits(0x44EA784379D99DB4), nullptr, nullptr, 0, nullptr},  // 1e+24
    {"yocto", 0, bits(0x3AF357C299A88EA7), nullptr, nullptr, 0, nullptr},  // 1e-24
    {nullptr, -1, 0.0, nullptr, nullptr, 0, nullptr},
};

const Keyword bucket_z[] = {
    {"zetta", 0, bits(0x444B1AE4D6E2EF50), nullptr, nullptr, 0, nullptr},  // 1e+21
    {"zepto", 0, bits(0x3B92E3B40A0E9B4F), nullptr, nullptr, 0, nullptr},  // 1e-21
    {nullptr, -1, 0.0, nullptr, nullptr, 0, nullptr},
};

// clang-format on

const Keyword *const buckets[26] = {
    bucket_a,  // a
    bucket_b,  // b
    bucket_c,  // c
    bucket_d,  // d
    bucket_e,  // e
    bucket_f,  // f
    bucket_g,  // g
    bucket_h,  // h
    bucket_i,  // i
    bucket_j,  // j
    bucket_k,  // k
    bucket_l,  // l
    bucket_m,  // m
    bucket_n,  // n
    bucket_o,  // o
    bucket_p,  // p
    nullptr,   // q
    bucket_r,  // r
    bucket_s,  // s
    bucket_t,  // t
    bucket_u,  // u
    bucket_v,  // v
    nullptr,   // w
    bucket_x,  // x
    bucket_y,  // y
    bucket_z,  // z
};

constexpr char ascii_lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool same_name(const char *token, const char *name) {
    for (; *token && *name; ++token, ++name)
        if (ascii_lower(*token) != *name)
            return false;
    return *token == *name;
}

// The table's rows for the per-call names only stand for the names: each
// thread reads its own copies, which the entry points write.
constexpr Keyword CallRows::*kCopies[] = {
    &CallRows::x, &CallRows::y, &CallRows::intmax, &CallRows::maxval, &CallRows::minval,
};

const Keyword *this_threads_row(const Keyword *row) {
    if (!(row->flags & kPerCallRow))
        return row;
    return &(this_threads_rows().*kCopies[call_row_of(row->flags)]);
}

}  // namespace

const Keyword *find_keyword(const char *token) {
    char first = ascii_lower(token[0]);
    if (first < 'a' || first > 'z')
        return nullptr;
    const Keyword *row = buckets[first - 'a'];
    if (!row)
        return nullptr;
    for (; row->name; ++row)
        if (same_name(token, row->name))
            return row->argc == 0 ? this_threads_row(row) : row;
    return nullptr;
}

void set_call_rows(double x, double y) {
    CallRows &rows = this_threads_rows();
    rows.x.value = x;
    rows.y.value = y;
    rows.intmax.value = kIntMax;
    rows.maxval.value = kMaxVal;
    rows.minval.value = kMinVal;
}

const Keyword *const *keyword_buckets() { return buckets; }

}  // namespace qv
