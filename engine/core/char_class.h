// SPDX-License-Identifier: MIT
// The engine's character classes: one byte of class bits per 8-bit character.
// Classification is ASCII only and never asks the process locale; bytes 0x80
// to 0xFF belong to no class, so they can only sit inside a token that then
// fails to be recognised.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace qv {

enum CharClass : uint8_t {
    kBin = 1 << 0,     // digits of a number with suffix B
    kOct = 1 << 1,     // digits of a number with suffix O
    kDec = 1 << 2,     // a plain decimal number
    kNum = 1 << 3,     // a decimal number with exponent
    kHex = 1 << 4,     // hexadecimal digits
    kDelim = 1 << 5,   // ends a token
    kOpChar = 1 << 6,  // starts or continues an operator
    kSpace = 1 << 7,   // white space between and inside tokens
};

namespace detail {

constexpr void mark(std::array<uint8_t, 256> &table, std::string_view chars, uint8_t bits) {
    for (char c : chars)
        table[static_cast<unsigned char>(c)] |= bits;
}

constexpr std::array<uint8_t, 256> make_char_classes() {
    std::array<uint8_t, 256> table{};
    mark(table, "01", kBin);
    mark(table, "01234567", kOct);
    mark(table, "0123456789.", kDec);
    mark(table, "0123456789.+-Ee", kNum);
    mark(table, "0123456789ABCDEFabcdef", kHex);
    mark(table, "!%&()*+,-/<=>^{|}~", kDelim);
    mark(table, "!%&*+-/<=>^|~", kOpChar);
    mark(table, " \t\n\v\f\r", kSpace);
    return table;
}

}  // namespace detail

inline constexpr std::array<uint8_t, 256> kCharClasses = detail::make_char_classes();

constexpr bool has_class(char c, uint8_t bits) {
    return (kCharClasses[static_cast<unsigned char>(c)] & bits) != 0;
}

constexpr bool is_space(char c) { return has_class(c, kSpace); }
constexpr bool is_delim(char c) { return has_class(c, kDelim); }
constexpr bool is_opchar(char c) { return has_class(c, kOpChar); }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_hex_digit(char c) { return has_class(c, kHex); }
constexpr bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr char ascii_upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

static_assert(is_delim('}') && !is_delim('.') && !is_delim('['),
              "tokens end only at DELIM characters");
static_assert(!is_space('\0') && !has_class('\xA0', 0xFF),
              "NUL and the upper half are in no class");

}  // namespace qv
