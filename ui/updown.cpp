// SPDX-License-Identifier: MIT
#include "ui/updown.h"

#include "ui/conversions.h"
#include "ui/full_width.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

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

double UpDown::stepFrom(double shown, int direction) const {
    // A value between whole numbers (a zoom's 66.55) goes to the next whole
    // one in the step's direction; a whole one moves by the increment.
    const double whole = direction > 0 ? std::ceil(shown) : std::floor(shown);
    const double next =
        whole != shown ? whole : shown + direction * static_cast<double>(increment_);
    return std::clamp(next, static_cast<double>(minimum_), static_cast<double>(maximum_));
}

void UpDown::step(int direction) {
    // The buddy is the value the user sees, and the step starts from it;
    // a text that is no number leaves the spinner's own value.
    if (buddy_) {
        const auto shown = parseDouble(foldFullWidth(buddy_->text()).trimmed());
        if (shown && std::isfinite(*shown)) {
            setValue(static_cast<int>(stepFrom(*shown, direction)));
            return;
        }
    }
    setValue(static_cast<int>(stepFrom(value_, direction)));
}

}  // namespace ui
