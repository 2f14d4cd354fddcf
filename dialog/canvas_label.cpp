// SPDX-License-Identifier: MIT
#include "dialog/canvas_label.h"

#include "ui/conversions.h"
#include "ui/failure.h"
#include "ui/twips.h"

#include <cmath>

namespace dialog {
namespace {

// Positions are kept within what a 32-bit twips count holds, so that the
// pixel position derived from them always fits an int.
constexpr double positionLimit = 2147483647.0;

float position(double twips) {
    const float value = ui::toSingle(twips);
    if (std::fabs(value) > positionLimit)
        throw ui::Failure("Invalid property value");
    return value;
}

}  // namespace

CanvasLabel::CanvasLabel(const QString &name, const QString &caption, double left, double top,
                         double width, double height, QWidget *parent)
    : QLabel(caption, parent), left_(float(left)), top_(float(top)) {
    setObjectName(name);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::placeTwips(this, left, top, width, height);
}

void CanvasLabel::setLeft(double twips) {
    left_ = position(twips);
    place();
}

void CanvasLabel::setTop(double twips) {
    top_ = position(twips);
    place();
}

void CanvasLabel::setCaption(const QString &caption) {
    setText(caption);
    resize(sizeHint().width(), height());
}

void CanvasLabel::place() { move(ui::twipsToPixelsRounded(left_), ui::twipsToPixelsRounded(top_)); }

}  // namespace dialog
