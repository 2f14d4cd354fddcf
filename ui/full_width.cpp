// SPDX-License-Identifier: MIT
#include "ui/full_width.h"

namespace ui {

namespace {

constexpr char16_t firstFullWidth = 0xFF01;  // "！"
constexpr char16_t lastFullWidth = 0xFF5E;   // "～"
constexpr char16_t fullWidthOffset = 0xFF01 - u'!';
constexpr char16_t ideographicSpace = 0x3000;

}  // namespace

QString foldFullWidth(const QString &text) {
    QString folded = text;
    for (QChar &c : folded) {
        const char16_t code = c.unicode();
        if (code >= firstFullWidth && code <= lastFullWidth)
            c = QChar(static_cast<char16_t>(code - fullWidthOffset));
        else if (code == ideographicSpace)
            c = QChar(u' ');
    }
    return folded;
}

namespace {

struct Spelling {
    char16_t symbol;
    const char *ascii;
};

constexpr Spelling mathSpellings[] = {
    {0x2212, "-"}, {0x2010, "-"}, {0x2013, "-"},  {0x00D7, "*"},  {0x00B7, "*"},  {0x22C5, "*"},
    {0x00F7, "/"}, {0x2215, "/"}, {0x03C0, "pi"}, {0x00B2, "^2"}, {0x00B3, "^3"}, {0x00A0, " "},
    {0x2009, " "}, {0x202F, " "}, {0x2007, " "},  {0x200A, " "},
};

}  // namespace

QString foldMathSymbols(const QString &text) {
    QString folded;
    folded.reserve(text.size());
    for (const QChar c : text) {
        const char *ascii = nullptr;
        for (const Spelling &spelling : mathSpellings)
            if (c.unicode() == spelling.symbol) {
                ascii = spelling.ascii;
                break;
            }
        if (ascii)
            folded += QLatin1String(ascii);
        else
            folded += c;
    }
    return folded;
}

}  // namespace ui
