// SPDX-License-Identifier: MIT
#include "plotter/surface_overlay.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace plotter {

namespace {

constexpr int margin = 4;   // between the readout box and the surface's edges
constexpr int padding = 3;  // between the box's border and its text

}  // namespace

QString readoutText(const ViewMapping &view, QPointF pixel) {
    const QPointF at = view.drawnPoint(pixel);
    return QStringLiteral("x = ") + fixedText(at.x(), view.decimalsX()) + QStringLiteral("  y = ") +
           fixedText(at.y(), view.decimalsY());
}

QString traceText(int funcNo, std::optional<double> value, int decimals) {
    return QCoreApplication::translate("plotter::SurfaceOverlay", "関数%1: %2")
        .arg(QString::number(funcNo + 1),
             value ? fixedText(*value, decimals) : QStringLiteral("—"));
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

void SurfaceOverlay::showTrace(std::vector<TraceRow> rows) {
    trace_ = std::move(rows);
    update();
}

void SurfaceOverlay::showZoomBox(const QRectF &box) {
    zoomBox_ = box;
    update();
}

void SurfaceOverlay::hideZoomBox() {
    if (!zoomBox_)
        return;
    zoomBox_.reset();
    update();
}

void SurfaceOverlay::showProgress(double done) {
    progress_ = done;
    update(QRect(0, height() - progressHeight, width(), progressHeight));
}

void SurfaceOverlay::hideProgress() {
    if (!progress_)
        return;
    progress_.reset();
    update();
}

QRect SurfaceOverlay::readoutRect() const {
    if (readout_.isEmpty())
        return {};
    const QFontMetrics metrics(font());
    int textWidth = metrics.horizontalAdvance(readout_);
    for (const TraceRow &row : trace_)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(row.text));
    const int lines = 1 + static_cast<int>(trace_.size());
    const QSize box(textWidth + 2 * padding, metrics.height() * lines + 2 * padding);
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
    if (zoomBox_) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
        painter.setBrush(QColor(0, 120, 215, 40));
        painter.drawRect(zoomBox_->normalized());
        painter.setBrush(Qt::NoBrush);
    }
    if (progress_) {
        const QRectF track(0, height() - progressHeight, width(), progressHeight);
        painter.fillRect(track, QColor(220, 220, 220));
        painter.fillRect(
            QRectF(track.topLeft(),
                   QSizeF(track.width() * std::clamp(*progress_, 0.0, 1.0), track.height())),
            palette().color(QPalette::Highlight));
    }
    const QRect box = readoutRect();
    if (box.isEmpty())
        return;
    if (!trace_.empty()) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        for (const TraceRow &row : trace_)
            if (row.dot) {
                painter.setPen(QPen(Qt::white, 1));
                painter.setBrush(row.color);
                painter.drawEllipse(*row.dot, 4, 4);
            }
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    painter.setPen(QColor(128, 128, 128));
    painter.setBrush(QColor(255, 255, 240, 230));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    const QFontMetrics metrics(font());
    const QRect text = box.adjusted(padding, padding, -padding, -padding);
    painter.setPen(Qt::black);
    if (trace_.empty()) {
        painter.drawText(text, Qt::AlignCenter, readout_);
        return;
    }
    painter.drawText(QRect(text.topLeft(), QSize(text.width(), metrics.height())),
                     Qt::AlignLeft | Qt::AlignVCenter, readout_);
    for (std::size_t i = 0; i < trace_.size(); ++i) {
        painter.setPen(trace_[i].color);
        painter.drawText(QRect(text.left(), text.top() + metrics.height() * static_cast<int>(i + 1),
                               text.width(), metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, trace_[i].text);
    }
}

}  // namespace plotter
