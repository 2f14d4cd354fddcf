// SPDX-License-Identifier: MIT
// A shown gallery window whose buttons the tests press, and the few pixel
// probes the picture tests share.
#pragma once

#include "gallery/gallery_window.h"
#include "ui/control_table.h"
#include "ui/surface.h"

#include <QImage>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <memory>

namespace gallery::testing {

class ShownForm {
public:
    ShownForm() : form_(std::make_unique<Form1>()) {
        form_->show();
        if (!QTest::qWaitForWindowExposed(form_.get()))
            qFatal("the gallery window was not exposed");
    }

    Form1 &form() { return *form_; }

    ui::Surface &picture() {
        auto *surface = ui::ControlTable::find<ui::Surface>(form_.get(), "Picture1");
        if (!surface)
            qFatal("no Picture1");
        return *surface;
    }

    QPushButton &button(const char *name) {
        auto *found = ui::ControlTable::find<QPushButton>(form_.get(), name);
        if (!found)
            qFatal("no button %s", name);
        return *found;
    }

    // A real click on the button, as the user gives it.
    void press(const char *name) {
        QPushButton &target = button(name);
        QTest::mouseClick(&target, Qt::LeftButton, {}, target.rect().center());
    }

private:
    std::unique_ptr<Form1> form_;
};

inline bool isInk(QRgb pixel) { return qGray(pixel) < 128; }

// Whether anything dark lies within `radius` pixels of a point (in logical
// pixels, which are device pixels on the offscreen platform).
inline bool inkNear(const QImage &image, QPointF at, int radius) {
    const int cx = static_cast<int>(std::floor(at.x()));
    const int cy = static_cast<int>(std::floor(at.y()));
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x)
            if (image.valid(x, y) && isInk(image.pixel(x, y)))
                return true;
    return false;
}

// Whether anything dark lies in a rectangle of pixels.
inline bool inkIn(const QImage &image, const QRect &area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.valid(x, y) && isInk(image.pixel(x, y)))
                return true;
    return false;
}

inline QRect inkBounds(const QImage &image, const QRect &area) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.valid(x, y) && isInk(image.pixel(x, y)))
                bounds = bounds.united(QRect(x, y, 1, 1));
    return bounds;
}

}  // namespace gallery::testing
