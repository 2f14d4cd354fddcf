// SPDX-License-Identifier: MIT
#include "ui/twips.h"

#include "ui/on_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr double twipsPerInch = 1440.0;
constexpr double fallbackDpi = 96.0;  // no screen yet (or none at all)

double logicalDpi() {
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    const double dpi = screen ? screen->logicalDotsPerInch() : fallbackDpi;
    return dpi > 0 ? dpi : fallbackDpi;
}

}  // namespace

double twipsPerPixel() { return twipsPerInch / logicalDpi(); }

double twipsToPixels(double twips) { return twips / twipsPerPixel(); }

double pixelsToTwips(double pixels) { return pixels * twipsPerPixel(); }

int twipsToPixelsRounded(double twips) {
    const double px = std::round(twipsToPixels(twips));
    // Geometry is int; a coordinate no window can have is pinned rather than wrapped.
    constexpr double limit = 1 << 24;
    if (!(px > -limit))
        return px != px ? 0 : -static_cast<int>(limit);
    if (px > limit)
        return static_cast<int>(limit);
    return static_cast<int>(px);
}

void placeTwips(QWidget *widget, double left, double top, double width, double height) {
    widget->setGeometry(twipsToPixelsRounded(left), twipsToPixelsRounded(top),
                        std::max(0, twipsToPixelsRounded(width)),
                        std::max(0, twipsToPixelsRounded(height)));
}

void sizeClientTwips(QWidget *window, double width, double height) {
    // resize() of a top-level widget sizes its client area; the frame comes on top.
    window->resize(std::max(0, twipsToPixelsRounded(width)),
                   std::max(0, twipsToPixelsRounded(height)));
}

void moveClientTwips(QWidget *window, double left, double top) {
    // setGeometry() places the client area, where move() would place the frame.
    window->setGeometry(
        QRect(QPoint(twipsToPixelsRounded(left), twipsToPixelsRounded(top)), window->size()));
    keepOnScreen(window);
}

}  // namespace ui
