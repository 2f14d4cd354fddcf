// SPDX-License-Identifier: MIT
#include "plotter/surface_overlay.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace plotter {

namespace {

constexpr int margin = 4;   // between the readout box and the surface's edges
constexpr int padding = 3;  // between the box's border and its text

QString fixedText(double value, int decimals) {
    QString text = QString::number(value, 'f', decimals);
    // A value that rounds to zero reads 0, whichever side it came from.
    if (text.startsWith(u'-') && text.count(u'0') + text.count(u'.') == text.size() - 1)
        text.remove(0, 1);
    return text;
}

}  // namespace

QString readoutText(const ViewMapping &view, QPointF pixel) {
    const QPointF at = view.drawnPoint(pixel);
    return QStringLiteral("x = ") + fixedText(at.x(), view.decimalsX()) + QStringLiteral("  y = ") +
           fixedText(at.y(), view.decimalsY());
}

SurfaceOverlay::SurfaceOverlay(QWidget *surface) : QWidget(surface) {
    setObjectName(QStringLiteral("SurfaceOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(surface->rect());
    surface->installEventFilter(this);
    show();
}

void SurfaceOverlay::showReadout(const QString &text) {
    if (text == readout_)
        return;
    readout_ = text;
    update();
}

void SurfaceOverlay::hideReadout() { showReadout({}); }

QString SurfaceOverlay::readout() const { return readout_; }

QRect SurfaceOverlay::readoutRect() const {
    if (readout_.isEmpty())
        return {};
    const QFontMetrics metrics(font());
    const QSize box(metrics.horizontalAdvance(readout_) + 2 * padding,
                    metrics.height() + 2 * padding);
    return QRect(QPoint(width() - margin - box.width(), height() - margin - box.height()), box);
}

bool SurfaceOverlay::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parentWidget()) {
        switch (event->type()) {
        case QEvent::Resize:
            setGeometry(parentWidget()->rect());
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            update();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SurfaceOverlay::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (parentWidget()->hasFocus()) {
        QPen pen(palette().color(QPalette::Highlight), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    const QRect box = readoutRect();
    if (box.isEmpty())
        return;
    painter.setPen(QColor(128, 128, 128));
    painter.setBrush(QColor(255, 255, 240, 230));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.drawText(box.adjusted(padding, padding, -padding, -padding), Qt::AlignCenter, readout_);
}

}  // namespace plotter
