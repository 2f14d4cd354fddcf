// SPDX-License-Identifier: MIT
#include "dialog/banner_picture.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace dialog {

QPixmap bannerPicture() {
    QImage image(bannerWidth, bannerHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, bannerWidth, 0);
    sky.setColorAt(0, QColor(0xe8, 0xf0, 0xff));
    sky.setColorAt(1, QColor(0xff, 0xff, 0xff));
    painter.fillRect(image.rect(), sky);

    const double axis = bannerHeight / 2.0;
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    painter.drawLine(QPointF(4, axis), QPointF(bannerWidth - 4, axis));
    painter.drawLine(QPointF(bannerWidth - 8, axis - 3), QPointF(bannerWidth - 4, axis));
    painter.drawLine(QPointF(bannerWidth - 8, axis + 3), QPointF(bannerWidth - 4, axis));

    // Two periods of a sine whose swing grows to the right.
    QPainterPath curve;
    const double left = 6, right = bannerWidth - 12;
    for (double x = left; x <= right; x += 0.5) {
        const double t = (x - left) / (right - left);
        const double y = axis - (3 + 6 * t) * std::sin(t * 4 * std::numbers::pi);
        if (x == left)
            curve.moveTo(x, y);
        else
            curve.lineTo(x, y);
    }
    painter.setPen(QPen(QColor(0x20, 0x50, 0xc0), 1.6));
    painter.drawPath(curve);
    painter.end();
    return QPixmap::fromImage(image);
}

}  // namespace dialog
