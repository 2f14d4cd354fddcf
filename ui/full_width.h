// SPDX-License-Identifier: MIT
// Text typed with a Japanese input method in its full-width mode: "２",
// "－１．５", "ｓｉｎ（ｘ）". The full-width forms of the ASCII characters
// (U+FF01 to U+FF5E) and the ideographic space (U+3000) are read as the ASCII
// they stand for, wherever the programs read a number or an expression.
#pragma once

#include <QString>

namespace ui {

QString foldFullWidth(const QString &text);

// The signs of typeset mathematics, as pasted from a document or typed with a
// symbol palette, in the engine's spelling: the minus, hyphen and en dash as
// "-"; the multiplication sign and the middle and dot operators as "*"; the
// division sign and slash as "/"; pi as "pi"; superscript two and three as
// "^2" and "^3"; no-break and thin spaces as spaces. Nothing is inserted
// between a number and what follows it.
QString foldMathSymbols(const QString &text);

}  // namespace ui
