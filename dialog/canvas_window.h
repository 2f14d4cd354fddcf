// SPDX-License-Identifier: MIT
// Form1, the graph canvas: a sizable top-level window whose whole client area
// is the drawing surface, in twips, carrying the axis line objects and the
// axis and value labels. Dots plotted on it do not survive a refresh.
#pragma once

#include "ui/surface.h"

namespace dialog {

class CanvasLabel;

class Form1 : public ui::Surface {
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);

    // PSet of one black dot. The window is repainted every few hundred dots
    // so that a curve visibly grows while its handler runs.
    void plotDot(float x, float y);

    CanvasLabel *ZeroValue;
    CanvasLabel *ValueLbl2;
    CanvasLabel *ValueLbl3;  // the second root of an even power, left of the y axis
    CanvasLabel *ValueLbl;
    CanvasLabel *YLbl;
    CanvasLabel *XLbl;
    ui::LineObject *Line1;
    ui::LineObject *Line2;
    ui::LineObject *Line3;
    ui::LineObject *Line4;
    ui::LineObject *Line5;
    ui::LineObject *Line6;

signals:
    void unloaded();
    void resized();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int dotsSinceRepaint_ = 0;
};

}  // namespace dialog
