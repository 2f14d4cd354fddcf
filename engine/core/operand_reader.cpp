// SPDX-License-Identifier: MIT
// Tokens end only at DELIM characters, so a name, a number and its exponent
// are gathered the same way; white space inside a token is dropped ("1 000"
// is 1000). A token that ends in E or e was cut short by the sign of its
// exponent and is continued across it.
#include "operand_reader.h"

#include <cfloat>
#include <cstdint>
#include <cstring>

#include "c_numbers.h"
#include "char_class.h"
#include "token.h"

namespace qv {
namespace {

constexpr int kMaxExponent = 308;
constexpr int kMinExponent = -324;

const char *skip_space(const char *p) {
    while (is_space(*p))
        ++p;
    return p;
}

// Copies non-blank characters up to a DELIM character, NUL or a full token.
// The length is kept in a register: every character stored could otherwise
// be the length's own bytes, for all the compiler knows.
const char *gather(const char *p, Token *token) {
    char *const text = token->text;
    int length = token->length;
    for (; *p && !is_delim(*p) && length < kTokenLength; ++p)
        if (!is_space(*p))
            text[length++] = *p;
    text[length] = '\0';
    token->length = length;
    return p;
}

// A full token may end only where a token ends anyway.
bool overflows(const Token &token, const char *p) { return token.full() && *p && !is_delim(*p); }

bool all_of_class(const char *text, uint8_t bits) {
    for (; *text; ++text)
        if (!has_class(*text, bits))
            return false;
    return true;
}

bool all_digits_for(const char *digits, int length, int radix) {
    if (length == 0)
        return false;
    for (int i = 0; i < length; ++i) {
        char c = digits[i];
        bool valid = radix == 2    ? has_class(c, kBin)
                     : radix == 8  ? has_class(c, kOct)
                     : radix == 10 ? is_digit(c)
                                   : is_hex_digit(c);
        if (!valid)
            return false;
    }
    return true;
}

int32_t read_radix_number(Token *token, int radix, double *out) {
    token->text[--token->length] = '\0';  // drop the suffix
    const char *end = nullptr;
    uint32_t value = c_strtou32(token->text, radix, &end);
    if (end != token->text + token->length)
        return CALC_ERR_SYNTAX;
    *out = static_cast<double>(value);
    return CALC_OK;
}

// Most numbers in a text have few digits: up to 15 significant digits make
// an integer that a double holds exactly, and 10 to the power of up to 22
// fraction digits is exact too, so their quotient, rounded once, is the
// double nearest the decimal value, which is what strtod gives. Where double
// arithmetic is carried out in a wider format (the x87 unit) the quotient
// would be rounded twice, so there the C library reads every number. False
// when the token is not such a number.
bool read_short_decimal(const Token &token, double *out) {
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    uint64_t mantissa = 0;
    int significant = 0, fraction = 0, digits = 0;
    bool point = false;
    for (const char *p = token.text; *p; ++p) {
        if (*p == '.') {
            if (point)
                return false;
            point = true;
            continue;
        }
        ++digits;
        if (point)
            ++fraction;
        if (mantissa == 0 && *p == '0')
            continue;
        if (++significant > 15)
            return false;
        mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
    }
    if (digits == 0 || fraction > 22)
        return false;
    const double whole = static_cast<double>(mantissa);
    *out = fraction ? whole / kPowersOfTen[fraction] : whole;
    return true;
#else
    (void)token;
    (void)out;
    return false;
#endif
}

int32_t read_plain_decimal(const Token &token, double *out) {
    if (!all_of_class(token.text, kDec))
        return CALC_ERR_SYNTAX;
    if (read_short_decimal(token, out))
        return CALC_OK;
    const char *end = nullptr;
    double value = c_strtod(token.text, &end);
    if (end != token.text + token.length)
        return CALC_ERR_SYNTAX;
    *out = value;
    return CALC_OK;
}

// The token ends in E or e; p stands on what cut it short.
int32_t read_exponent_number(Token *token, const char **position, double *out) {
    const char *p = *position;
    const int exponent_start = token->length;
    for (p = skip_space(p); *p && !is_digit(*p) && !token->full(); p = skip_space(p + 1))
        token->append(*p);
    if (token->full()) {
        *position = p;
        return CALC_ERR_TOO_LONG;
    }
    for (p = skip_space(p); is_digit(*p) && !token->full(); p = skip_space(p + 1))
        token->append(*p);
    p = skip_space(p);
    *position = p;
    if (overflows(*token, p))
        return CALC_ERR_TOO_LONG;
    if (!all_of_class(token->text, kNum))
        return CALC_ERR_SYNTAX;
    int exponent = c_atoi(token->text + exponent_start);
    if (exponent > kMaxExponent || exponent < kMinExponent)
        return CALC_ERR_EXPONENT;
    const char *end = nullptr;
    double value = c_strtod(token->text, &end);
    if (end != token->text + token->length)
        return CALC_ERR_SYNTAX;
    *out = value;
    return CALC_OK;
}

}  // namespace

int32_t read_token(const char **position, Token *token) {
    const char *p = gather(*position, token);
    if (token->length == 0) {
        *position = p;
        return CALC_ERR_SYNTAX;
    }
    p = skip_space(p);
    *position = p;
    return overflows(*token, p) ? CALC_ERR_TOO_LONG : CALC_OK;
}

int32_t read_number(Token *token, const char **position, double *out) {
    if (int radix = radix_of(token->text, token->length); radix != kNoRadix)
        return read_radix_number(token, radix, out);
    char last = token->text[token->length - 1];
    if (last != 'E' && last != 'e')
        return read_plain_decimal(*token, out);
    return read_exponent_number(token, position, out);
}

int32_t register_index(const char *token, int *index) {
    const char *p = token;
    while (*p && *p != '[' && *p != ']')
        ++p;
    if (!*p)
        return kNotAReference;
    if (!(token[0] == '[' && is_ascii_letter(token[1]) && token[2] == ']' && token[3] == '\0'))
        return CALC_ERR_MEMORY;
    *index = ascii_upper(token[1]) - 'A';
    return CALC_OK;
}

int radix_of(const char *token) { return radix_of(token, static_cast<int>(std::strlen(token))); }

int radix_of(const char *token, int length) {
    if (length < 2)
        return kNoRadix;
    int radix = kNoRadix;
    switch (ascii_upper(token[length - 1])) {
    case 'B':
        radix = 2;
        break;
    case 'O':
        radix = 8;
        break;
    case 'D':
        radix = 10;
        break;
    case 'H':
        radix = 16;
        break;
    default:
        return kNoRadix;
    }
    return all_digits_for(token, length - 1, radix) ? radix : kNoRadix;
}

}  // namespace qv
