// SPDX-License-Identifier: MIT
#include "ui/caption_fit.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <algorithm>

namespace ui {

namespace {

constexpr double step = 0.5;  // points
constexpr double smallestPoints = 1.0;

QString captionOf(const QWidget *control) {
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<const QPushButton *>(control))
        return button->text();
    return {};
}

// A label whose row goes on with a box or a button: its caption ends where
// that control begins. The row is the caption's line at the top of the label
// (a label may reach down into the next row); labels beside it are not in the
// way, as the programs lay a small label (an exponent) over the blanks of a
// wider one.
double labelRoom(const QLabel *label) {
    QRect own = label->geometry();
    own.setHeight(std::min(own.height(), QFontMetrics(label->font(), label).height()));
    double room = own.width();
    const QWidget *parent = label->parentWidget();
    if (!parent)
        return room;
    for (const QObject *object : parent->children()) {
        const auto *sibling = qobject_cast<const QWidget *>(object);
        if (!sibling || sibling == label || qobject_cast<const QLabel *>(sibling) ||
            sibling->isWindow())
            continue;
        const QRect other = sibling->geometry();
        const bool sameRow = other.top() <= own.bottom() && other.bottom() >= own.top();
        if (sameRow && other.left() > own.left() && other.left() <= own.right())
            room = std::min(room, double(other.left() - own.left()));
    }
    return room;
}

double buttonRoom(const QPushButton *button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

}  // namespace

double captionRoom(const QWidget *control) {
    if (auto *label = qobject_cast<const QLabel *>(control))
        return labelRoom(label);
    if (auto *button = qobject_cast<const QPushButton *>(control))
        return buttonRoom(button);
    return -1;
}

namespace {

// A word-wrapped label fits when its lines fill no more than its height.
void fitWrappedLabel(QLabel *label) {
    QFont font = label->font();
    if (label->text().isEmpty() || font.pointSizeF() <= 0)
        return;
    while (label->heightForWidth(label->width()) > label->height() &&
           font.pointSizeF() - step >= smallestPoints) {
        font.setPointSizeF(font.pointSizeF() - step);
        label->setFont(font);
    }
}

}  // namespace

void fitCaption(QWidget *control) {
    if (auto *label = qobject_cast<QLabel *>(control); label && label->wordWrap())
        return fitWrappedLabel(label);
    const QString caption = captionOf(control);
    const double room = captionRoom(control);
    QFont font = control->font();
    if (caption.isEmpty() || room < 0 || font.pointSizeF() <= 0)
        return;
    while (QFontMetricsF(font, control).horizontalAdvance(caption) > room &&
           font.pointSizeF() - step >= smallestPoints)
        font.setPointSizeF(font.pointSizeF() - step);
    if (font != control->font())
        control->setFont(font);
}

namespace {

double captionWidth(const QWidget *control, const QString &caption) {
    return QFontMetricsF(control->font(), control).horizontalAdvance(caption);
}

bool overflows(const QWidget *control) {
    if (auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return false;
        if (label->wordWrap())
            return label->heightForWidth(label->width()) > label->height();
        return captionWidth(label, label->text()) > captionRoom(label);
    }
    if (auto *button = qobject_cast<const QPushButton *>(control))
        return captionWidth(button, button->text()) > captionRoom(button);
    if (auto *box = qobject_cast<const QCheckBox *>(control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        return captionWidth(box, box->text()) > room.width();
    }
    return false;
}

QString captionsOf(const QWidget *control) {
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return {};
}

}  // namespace

QStringList overflowingCaptions(const QWidget *window) {
    QStringList found;
    for (const QWidget *control : window->findChildren<const QWidget *>()) {
        if (!control->isVisibleTo(window) || !overflows(control))
            continue;
        found << control->objectName() + QStringLiteral(": ") + captionsOf(control);
    }
    return found;
}

void fitCaptions(QWidget *window) {
    for (QWidget *control : window->findChildren<QWidget *>())
        if (qobject_cast<QLabel *>(control) || qobject_cast<QPushButton *>(control))
            fitCaption(control);
}

}  // namespace ui
