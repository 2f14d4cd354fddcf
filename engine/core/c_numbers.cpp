// SPDX-License-Identifier: MIT
// The conversions run in a "C" locale object made once per process, so a
// program that has called setlocale (every Qt program does) still reads 1.5
// as one and a half.
#include "c_numbers.h"

#include <locale.h>
#include <stdlib.h>

#include <climits>

#include "char_class.h"

namespace qv {
namespace {

#if defined(_WIN32)
using CLocale = _locale_t;
CLocale make_c_locale() { return _create_locale(LC_ALL, "C"); }
void free_c_locale(CLocale locale) { _free_locale(locale); }
double strtod_in(const char *text, char **end, CLocale locale) {
    return _strtod_l(text, end, locale);
}
unsigned long strtoul_in(const char *text, char **end, int radix, CLocale locale) {
    return _strtoul_l(text, end, radix, locale);
}
#else
using CLocale = locale_t;
CLocale make_c_locale() { return newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0)); }
void free_c_locale(CLocale locale) { freelocale(locale); }
// The "C" locale always exists; should making it still fail, the process
// locale is the only one left to read with.
double strtod_in(const char *text, char **end, CLocale locale) {
    return locale ? strtod_l(text, end, locale) : strtod(text, end);
}
unsigned long strtoul_in(const char *text, char **end, int radix, CLocale locale) {
    return locale ? strtoul_l(text, end, radix, locale) : strtoul(text, end, radix);
}
#endif

class CLocaleHolder {
public:
    CLocaleHolder() : locale_(make_c_locale()) {}
    ~CLocaleHolder() {
        if (locale_)
            free_c_locale(locale_);
    }
    CLocaleHolder(const CLocaleHolder &) = delete;
    CLocaleHolder &operator=(const CLocaleHolder &) = delete;
    CLocale get() const { return locale_; }

private:
    CLocale locale_;
};

CLocale c_locale() {
    static const CLocaleHolder holder;
    return holder.get();
}

}  // namespace

double c_strtod(const char *text, const char **end) {
    char *stop = nullptr;
    double value = strtod_in(text, &stop, c_locale());
    *end = stop;
    return value;
}

uint32_t c_strtou32(const char *text, int radix, const char **end) {
    char *stop = nullptr;
    unsigned long value = strtoul_in(text, &stop, radix, c_locale());
    *end = stop;
    return value > 0xFFFFFFFFul ? 0xFFFFFFFFu : static_cast<uint32_t>(value);
}

int c_atoi(const char *text) {
    while (is_space(*text))
        ++text;
    bool negative = *text == '-';
    if (*text == '+' || *text == '-')
        ++text;
    long long magnitude = 0;
    for (; is_digit(*text); ++text) {
        magnitude = magnitude * 10 + (*text - '0');
        if (magnitude > static_cast<long long>(INT_MAX) + 1)
            magnitude = static_cast<long long>(INT_MAX) + 1;
    }
    long long value = negative ? -magnitude : magnitude;
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

}  // namespace qv
