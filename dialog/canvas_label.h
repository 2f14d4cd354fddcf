// SPDX-License-Identifier: MIT
// A label of the canvas, placed by its top-left corner in twips. Left and top
// are kept as the single-precision values they were given, so the drawing
// procedures and their tests deal in twips rather than in rounded pixels.
#pragma once

#include <QLabel>

namespace dialog {

class CanvasLabel : public QLabel {
    Q_OBJECT
public:
    CanvasLabel(const QString &name, const QString &caption, double left, double top, double width,
                double height, QWidget *parent);

    float left() const { return left_; }
    float top() const { return top_; }
    // Fail (ui::Failure) for a value that cannot be a window position.
    void setLeft(double twips);
    void setTop(double twips);
    // The caption, with the label made as wide as it needs (its left edge and
    // height kept), so that a long value is never shown cut to a shorter one.
    void setCaption(const QString &caption);

private:
    void place();
    float left_, top_;
};

}  // namespace dialog
