// SPDX-License-Identifier: MIT
// The picture of Image1: a small curve over an axis, 152 × 23 pixels, drawn
// once at start-up rather than shipped as a file.
#pragma once

#include <QPixmap>

namespace dialog {

constexpr int bannerWidth = 152;
constexpr int bannerHeight = 23;

QPixmap bannerPicture();

}  // namespace dialog
