// SPDX-License-Identifier: MIT
// Draws one preset into a picture: clear, frame, labels, axes, then the curve
// as one polyline, in the order the gallery has always drawn them.
#pragma once

#include "gallery/preset.h"

namespace ui {
class Surface;
}

namespace gallery {

void drawPreset(ui::Surface &picture, const Preset &preset, Halves &halves);

}  // namespace gallery
