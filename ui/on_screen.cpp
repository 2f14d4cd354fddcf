// SPDX-License-Identifier: MIT
#include "ui/on_screen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ui {

namespace {

QScreen *screenOf(const QWidget *window) {
    if (QScreen *screen = QGuiApplication::screenAt(window->geometry().center()))
        return screen;
    if (QScreen *screen = window->screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

void moveOnScreen(QWidget *window) {
    const QScreen *screen = screenOf(window);
    if (!screen)
        return;
    const QRect frame = window->frameGeometry();
    const QRect fitted = fittedFrame(frame, screen->availableGeometry());
    if (fitted == frame)
        return;
    // setGeometry() places the client area, which keeps its offset in the frame.
    window->setGeometry(
        QRect(window->geometry().topLeft() + (fitted.topLeft() - frame.topLeft()), window->size()));
}

// Moves its window once more when that is first shown.
class FirstShow : public QObject {
public:
    static constexpr auto name = "ui_keepOnScreen";

    explicit FirstShow(QWidget *window) : QObject(window) {
        setObjectName(QLatin1String(name));
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            watched->removeEventFilter(this);
            moveOnScreen(static_cast<QWidget *>(watched));
            deleteLater();
        }
        return false;
    }
};

}  // namespace

QRect fittedFrame(const QRect &frame, const QRect &area) {
    QRect fitted = frame;
    if (fitted.right() > area.right())
        fitted.moveRight(area.right());
    if (fitted.bottom() > area.bottom())
        fitted.moveBottom(area.bottom());
    if (fitted.left() < area.left())
        fitted.moveLeft(area.left());
    if (fitted.top() < area.top())
        fitted.moveTop(area.top());
    return fitted;
}

QRect availableArea(const QWidget *window) {
    const QScreen *screen = screenOf(window);
    return screen ? screen->availableGeometry() : QRect();
}

void reduceToFit(QWidget *window, QSize limit) {
    const QSize frame = window->frameGeometry().size();
    const QSize margins = frame - window->size();
    const QSize fitted = frame.boundedTo(limit) - margins;
    if (fitted == window->size() || fitted.width() <= 0 || fitted.height() <= 0)
        return;
    const bool fixed = window->minimumSize() == window->maximumSize();
    if (fixed)
        window->setFixedSize(fitted);
    else
        window->resize(fitted);
}

void keepOnScreen(QWidget *window) {
    moveOnScreen(window);
    const bool waiting =
        window->findChild<QObject *>(QLatin1String(FirstShow::name), Qt::FindDirectChildrenOnly);
    if (!window->isVisible() && !waiting)
        new FirstShow(window);
}

}  // namespace ui
