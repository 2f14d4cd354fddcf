// SPDX-License-Identifier: MIT
// An SVG picture rendered back into an image, for the tests that hold it
// against the surface's own.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace rendered_svg {

// The document over the whole of an image of `size` pixels, painted yellow
// first so that a document that leaves its background unpainted shows.
inline QImage render(const QByteArray &svg, QSize size) {
    QSvgRenderer renderer(svg);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

}  // namespace rendered_svg
