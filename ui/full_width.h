// SPDX-License-Identifier: MIT
// Text typed with a Japanese input method in its full-width mode: "２",
// "－１．５", "ｓｉｎ（ｘ）". The full-width forms of the ASCII characters
// (U+FF01 to U+FF5E) and the ideographic space (U+3000) are read as the ASCII
// they stand for, wherever the programs read a number or an expression.
#pragma once

#include <QString>

namespace ui {

QString foldFullWidth(const QString &text);

}  // namespace ui
