// SPDX-License-Identifier: MIT
#include "ui/updown.h"

#include "ui/full_width.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace ui {

namespace {

QToolButton *arrowButton(QWidget *parent, const char *name, Qt::ArrowType arrow) {
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);  // held down, the spinner keeps stepping
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return button;
}

}  // namespace

UpDown::UpDown(QLineEdit *buddy, int value, int increment, int minimum, int maximum,
               QWidget *parent)
    : QWidget(parent), buddy_(buddy), up_(arrowButton(this, "up", Qt::UpArrow)),
      down_(arrowButton(this, "down", Qt::DownArrow)), value_(value), increment_(increment),
      minimum_(std::min(minimum, maximum)), maximum_(std::max(minimum, maximum)) {
    value_ = std::clamp(value_, minimum_, maximum_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    connect(up_, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(down_, &QToolButton::clicked, this, &UpDown::stepDown);
}

int UpDown::value() const { return value_; }

void UpDown::setValue(int value) {
    value_ = std::clamp(value, minimum_, maximum_);
    if (buddy_)
        buddy_->setText(QString::number(value_));
}

int UpDown::increment() const { return increment_; }
int UpDown::minimum() const { return minimum_; }
int UpDown::maximum() const { return maximum_; }
QLineEdit *UpDown::buddy() const { return buddy_; }

void UpDown::stepUp() { step(+1); }
void UpDown::stepDown() { step(-1); }

void UpDown::step(int direction) {
    // The buddy is the value the user sees: a whole number typed there in range
    // is where the step starts from; anything else leaves the spinner's own.
    if (buddy_) {
        bool ok = false;
        const int typed = foldFullWidth(buddy_->text()).trimmed().toInt(&ok);
        if (ok && typed >= minimum_ && typed <= maximum_)
            value_ = typed;
    }
    const long long next =
        static_cast<long long>(value_) + static_cast<long long>(direction) * increment_;
    setValue(static_cast<int>(std::clamp<long long>(next, minimum_, maximum_)));
}

}  // namespace ui
