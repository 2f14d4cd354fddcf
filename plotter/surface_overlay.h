// SPDX-License-Identifier: MIT
// What is shown over the drawing surface but is no part of its picture: the
// focus frame and the coordinate readout. It is a child widget covering the
// surface, so copies of the picture, a clear and a redraw never touch it,
// and it lets every mouse event through to the surface.
#pragma once

#include "plotter/view_mapping.h"

#include <QString>
#include <QWidget>

namespace plotter {

// "x = 1.25  y = -0.50": the plot point the drawing puts at the pixel under
// the pointer, each with the decimals that tell neighbouring pixels apart on
// its axis.
QString readoutText(const ViewMapping &view, QPointF pixel);

class SurfaceOverlay : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceOverlay(QWidget *surface);

    void showReadout(const QString &text);
    void hideReadout();
    QString readout() const;  // empty while hidden
    // Where the readout box stands, in the surface's pixels; empty while hidden.
    QRect readoutRect() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString readout_;
};

}  // namespace plotter
