#include "frame.h"

#include <QGroupBox>

namespace ui {

QGroupBox *captionedFrame(const QString &caption, QWidget *parent) {
    auto *frame = new QGroupBox(caption, parent);
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.5em; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 6px; padding: 0 2px; }"));
    return frame;
}

}  // namespace ui
