// SPDX-License-Identifier: MIT
// Twips (1440 per inch) to logical pixels and back, through the screen's
// logical DPI. Every position and size given in twips goes through here.
#pragma once

#include <QRect>

class QWidget;

namespace ui {

double twipsPerPixel();  // 1440 / logical DPI (15 at 96 DPI)
double twipsToPixels(double twips);
double pixelsToTwips(double pixels);
int twipsToPixelsRounded(double twips);

// Places a control at left/top/width/height given in twips, relative to its parent.
void placeTwips(QWidget *widget, double left, double top, double width, double height);
// Sets a top-level window's client size, or its client position, in twips.
// The position is where the window goes as far as the screen allows: it is
// moved onto the screen's available area (see on_screen.h).
void sizeClientTwips(QWidget *window, double width, double height);
void moveClientTwips(QWidget *window, double left, double top);

}  // namespace ui
