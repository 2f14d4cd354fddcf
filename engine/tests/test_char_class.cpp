// SPDX-License-Identifier: MIT
// The character-class table, byte by byte against the class definitions.
#include <gtest/gtest.h>

#include <string>

#include "char_class.h"

namespace qv {
namespace {

TEST(CharClasses, EveryByteHasExactlyItsClasses) {
    struct Class {
        const char *name;
        uint8_t bit;
        std::string members;
    };
    const Class classes[] = {
        {"BIN", kBin, "01"},
        {"OCT", kOct, "01234567"},
        {"DEC", kDec, "0123456789."},
        {"NUM", kNum, "0123456789.+-Ee"},
        {"HEX", kHex, "0123456789ABCDEFabcdef"},
        {"DELIM", kDelim, "!%&()*+,-/<=>^{|}~"},
        {"OPCHAR", kOpChar, "!%&*+-/<=>^|~"},
        {"SPACE", kSpace, " \t\n\v\f\r"},
    };
    for (int byte = 0; byte < 256; ++byte) {
        char c = static_cast<char>(byte);
        for (const Class &cls : classes) {
            bool member = byte != 0 && cls.members.find(c) != std::string::npos;
            EXPECT_EQ(has_class(c, cls.bit), member) << cls.name << " byte 0x" << std::hex << byte;
        }
    }
}

TEST(CharClasses, AsciiOnlyLettersAndCase) {
    for (int byte = 0; byte < 256; ++byte) {
        char c = static_cast<char>(byte);
        bool letter = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
        EXPECT_EQ(is_ascii_letter(c), letter) << "byte 0x" << std::hex << byte;
        char expected = (byte >= 'a' && byte <= 'z') ? static_cast<char>(byte - 32) : c;
        EXPECT_EQ(ascii_upper(c), expected) << "byte 0x" << std::hex << byte;
        EXPECT_EQ(is_digit(c), byte >= '0' && byte <= '9') << "byte 0x" << std::hex << byte;
    }
}

}  // namespace
}  // namespace qv
