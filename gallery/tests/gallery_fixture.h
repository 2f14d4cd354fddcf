// SPDX-License-Identifier: MIT
// A shown gallery window whose buttons the tests press, and the few pixel
// probes the picture tests share.
#pragma once

#include "gallery/gallery_window.h"
#include "ui/control_table.h"
#include "ui/surface.h"

#include "data_rows.h"
#include "scenario_steps.h"

#include <QImage>
#include <QMetaType>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <functional>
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

// One row of a scenario table: what a test does with the shown window.
using Scenario = std::function<void(ShownForm &)>;

// The twelve buttons as they stand in the window, from the top down.
inline constexpr const char *buttonsTopDown[] = {"Command5", "Command4",  "Command3",  "Command2",
                                                 "Command1", "Command6",  "Command7",  "Command8",
                                                 "Command9", "Command10", "Command11", "Command12"};

// Column "button": one row for each button, Command1 to Command12.
inline void addButtonRows() {
    QTest::addColumn<QString>("button");
    for (int i = 1; i <= 12; ++i) {
        const QString name = QStringLiteral("Command%1").arg(i);
        row(name, name);
    }
}

// One scenario that runs stepAt(button) at every button in turn, from the
// top down, and names the button where it broke.
inline Scenario atEveryButton(const std::function<Scenario(const char *)> &stepAt) {
    Steps<ShownForm> steps;
    for (const char *button : buttonsTopDown)
        steps.emplace_back(button, stepAt(button));
    return inTurn<ShownForm>(std::move(steps));
}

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

Q_DECLARE_METATYPE(gallery::testing::Scenario)
