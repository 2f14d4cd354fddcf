// SPDX-License-Identifier: MIT
// The up-down spinner bound to a buddy text box: a click steps from the value
// the buddy shows (to the next whole number, or on by the increment), clamps
// it to minimum..maximum and writes it as the buddy's text, which raises the
// buddy's change event (textChanged).
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace ui {

class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(QLineEdit *buddy, int value, int increment, int minimum, int maximum,
           QWidget *parent = nullptr);
    int value() const;
    void setValue(int value);  // clamps and writes the buddy's text
    int increment() const;
    int minimum() const;
    int maximum() const;
    QLineEdit *buddy() const;
    // Where a step in that direction (+1 or -1) goes from a shown value: the
    // next whole number, or the increment on from a whole one; in range.
    double stepFrom(double shown, int direction) const;

public slots:
    void stepUp();
    void stepDown();

private:
    void step(int direction);
    QLineEdit *buddy_;
    QToolButton *up_;
    QToolButton *down_;
    int value_, increment_, minimum_, maximum_;
};

}  // namespace ui
