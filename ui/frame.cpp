// SPDX-License-Identifier: MIT
#include "ui/frame.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>

namespace ui {

namespace {

constexpr int captionLeft = 6;     // pixels from the frame's left edge
constexpr int captionPadding = 2;  // blank on either side of the caption, over the border

class CaptionedFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        // The border's top edge runs through the middle of the caption's line.
        const int edge = metrics.height() / 2;
        painter.setPen(palette().color(QPalette::Mid));
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawRoundedRect(QRectF(0.5, edge + 0.5, width() - 1.0, height() - edge - 1.0), 2,
                                2);
        if (title().isEmpty())
            return;
        const QRect caption(captionLeft, 0, metrics.horizontalAdvance(title()) + 2 * captionPadding,
                            metrics.height());
        painter.fillRect(caption, palette().window());
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
    }
};

}  // namespace

QGroupBox *captionedFrame(const QString &caption, QWidget *parent) {
    return new CaptionedFrame(caption, parent);
}

}  // namespace ui
