// SPDX-License-Identifier: MIT
#include "dialog/program.h"

#include "ui/on_screen.h"
#include "ui/twips.h"

#include <QTimer>
#include <QWindow>

namespace dialog {
namespace {

// The strips of the canvas, in screen pixels, that its axes and their
// arrowheads take: the middle row and column, as wide as an arrowhead.
std::pair<QRect, QRect> axisStrips(const Form1 &canvas) {
    const QRect client(canvas.mapToGlobal(QPoint(0, 0)), canvas.size());
    const int half = ui::twipsToPixelsRounded(200) + 1;
    const QPoint middle = client.center();
    return {QRect(client.left(), middle.y() - half, client.width(), 2 * half + 1),
            QRect(middle.x() - half, client.top(), 2 * half + 1, client.height())};
}

void moveFrameTo(QWidget *window, QPoint topLeft) {
    window->move(topLeft);  // the frame's corner, for a top-level window
}

}  // namespace

Program::Program() : dialog_(form1_) {
    QObject::connect(&form1_, &Form1::unloaded, &dialog_, &QWidget::close);
    QObject::connect(&dialog_, &Dialog::unloaded, &form1_, &QWidget::close);
    QObject::connect(&form1_, &Form1::resized, &form1_, [this] { keepDialogOffAxes(); });
}

void Program::start() {
    dialog_.Form_Load();
    // The canvas is the tool window's transient parent: the window system
    // shows it as the canvas's tool window, above it, without minimise and
    // maximise buttons or a task-bar entry of its own.
    form1_.winId();
    dialog_.winId();
    dialog_.windowHandle()->setTransientParent(form1_.windowHandle());
    arrangeWindows();
    dialog_.show();
    form1_.show();
    // Above the canvas, where a screen too small for both side by side makes
    // them overlap.
    dialog_.raise();
    dialog_.activateWindow();
    // Once more with the frames the window system has given them.
    QTimer::singleShot(0, &form1_, [this] { arrangeWindows(); });
}

void Program::arrangeWindows() {
    const QRect area = ui::availableArea(&form1_);
    if (area.isEmpty())
        return;
    ui::reduceToFit(&dialog_, area.size());
    ui::reduceToFit(&form1_, area.size());
    ui::keepOnScreen(&form1_);
    ui::keepOnScreen(&dialog_);

    // Side by side where the screen is wide enough for both.
    const QRect canvas = form1_.frameGeometry(), tool = dialog_.frameGeometry();
    if (canvas.width() + tool.width() <= area.width() && canvas.intersects(tool)) {
        if (canvas.right() + tool.width() <= area.right()) {
            moveFrameTo(&dialog_, QPoint(canvas.right() + 1, tool.top()));
        } else if (canvas.left() - tool.width() >= area.left()) {
            moveFrameTo(&dialog_, QPoint(canvas.left() - tool.width(), tool.top()));
        } else {
            moveFrameTo(&form1_, QPoint(area.left(), canvas.top()));
            moveFrameTo(&dialog_, QPoint(area.left() + canvas.width(), tool.top()));
        }
    }
    keepDialogOffAxes();
}

void Program::keepDialogOffAxes() {
    const QRect area = ui::availableArea(&form1_);
    const auto [xAxis, yAxis] = axisStrips(form1_);
    const QRect tool = dialog_.frameGeometry();
    const auto clear = [&](const QRect &frame) {
        return !frame.intersects(xAxis) && !frame.intersects(yAxis);
    };
    if (area.isEmpty() || clear(tool))
        return;
    const QRect canvas = form1_.frameGeometry();
    const QRect client(form1_.mapToGlobal(QPoint(0, 0)), form1_.size());
    const QSize size = tool.size();
    // Beside the canvas first, then in one of its corners, away from both axes.
    const QPoint places[] = {
        {canvas.right() + 1, tool.top()},
        {canvas.left() - size.width(), tool.top()},
        {client.right() + 1 - size.width(), client.top()},
        {client.right() + 1 - size.width(), client.bottom() + 1 - size.height()},
        {client.left(), client.bottom() + 1 - size.height()},
        {client.left(), client.top()},
    };
    for (const QPoint &place : places) {
        const QRect frame = ui::fittedFrame(QRect(place, size), area);
        if (area.contains(frame) && clear(frame)) {
            moveFrameTo(&dialog_, frame.topLeft());
            return;
        }
    }
}

}  // namespace dialog
