// SPDX-License-Identifier: MIT
// The surface's picture as an SVG document: the operations that made it
// replayed as vectors by the surface's own drawing rules, so that lines and
// labels stay lines and text and the document draws what the screen shows.
#pragma once

#include <QByteArray>
#include <QString>

namespace ui {

class Surface;

// A document of the picture's size in pixels, with `title` as its title. Text
// keeps the size it has on the screen the picture was drawn for.
QByteArray svgPicture(const Surface &surface, const QString &title);

}  // namespace ui
