// SPDX-License-Identifier: MIT
// The Japanese Gothic face the programs' Japanese captions are written in.
#pragma once

#include <QFont>

namespace ui {

// "ＭＳ Ｐゴシック" where that face is installed, else "IPAPGothic", else the
// first installed Japanese Gothic face of a short list, at the given size.
QFont japaneseGothicFont(double points);

}  // namespace ui
