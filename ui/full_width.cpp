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

}  // namespace ui
