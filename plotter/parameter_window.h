// SPDX-License-Identifier: MIT
// The tool window "パラメータ": one row per memory register that an
// expression uses, with the register's letter, the slider's two ends, the
// slider and the value. The values are what the plot hands the engine as
// [A] to [Z]; a register no expression uses holds 0.
#pragma once

#include "plotter/engine_binding.h"

#include <QByteArray>
#include <QWidget>
#include <array>
#include <bitset>

class QGridLayout;
class QLabel;
class QLineEdit;
class QSlider;

namespace plotter {

using RegisterSet = std::bitset<registerCount>;

// The registers that an expression's 8-bit text refers to as [A]..[Z], in
// either case, as the engine reads them.
RegisterSet registersIn(const QByteArray &text);

inline constexpr double defaultParameter = 1;
inline constexpr double defaultLow = -10, defaultHigh = 10;
inline constexpr int sliderSteps = 1000;  // positions from one end to the other

struct ParameterRange {
    double low = defaultLow, high = defaultHigh;
};

class ParameterWindow : public QWidget {
    Q_OBJECT
public:
    explicit ParameterWindow(QWidget *owner);

    // Shows a row for each register in `used`, in letter order; a register
    // keeps its value and ends while its row is away.
    void setUsed(const RegisterSet &used);
    RegisterSet used() const { return used_; }

    Registers registers() const;  // the rows' values; 0 for the others
    double value(int index) const { return values_[index]; }
    ParameterRange range(int index) const { return ranges_[index]; }
    void setRange(int index, ParameterRange range);

protected:
    // Shown and hidden with the window it belongs to, while it has rows.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void valuesChanged();  // a slider moved or a value was typed
    void rangesChanged();  // an end was typed or a typed value widened the range

private:
    struct Row {
        QLabel *letter = nullptr;
        QLineEdit *low = nullptr;
        QSlider *slider = nullptr;
        QLineEdit *high = nullptr;
        QLineEdit *value = nullptr;
    };
    Row makeRow(int index);
    void showRange(int index);
    void showValue(int index, bool moveSlider);
    void sliderMoved(int index, int position);
    void valueTyped(int index);
    void endTyped(int index);

    QGridLayout *layout_ = nullptr;
    RegisterSet used_;
    Registers values_;
    std::array<ParameterRange, registerCount> ranges_{};
    std::array<Row, registerCount> rows_{};
};

}  // namespace plotter
