// SPDX-License-Identifier: MIT
#include "plotter/parameter_window.h"

#include "ui/full_width.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <optional>

namespace plotter {

namespace {

QString letterOf(int index) { return QString(QChar(u'A' + index)); }

// A number typed into a value or end box; nothing while it is unfinished.
std::optional<double> typedNumber(const QString &text) {
    bool ok = false;
    const double value =
        QLocale::c().toDouble(ui::foldMathSymbols(ui::foldFullWidth(text)).trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Twelve significant digits: a slider position between -10 and 10 reads 0.26,
// not its binary neighbour.
QString valueText(double value) {
    const double rounded = QString::number(value, 'g', 12).toDouble();
    return rounded == 0 ? QStringLiteral("0") : QString::number(rounded, 'g', 12);
}

}  // namespace

RegisterSet registersIn(const QByteArray &text) {
    RegisterSet used;
    for (qsizetype i = 0; i + 2 < text.size(); ++i) {
        if (text[i] != '[' || text[i + 2] != ']')
            continue;
        const char letter = text[i + 1];
        if (letter >= 'A' && letter <= 'Z')
            used.set(static_cast<std::size_t>(letter - 'A'));
        else if (letter >= 'a' && letter <= 'z')
            used.set(static_cast<std::size_t>(letter - 'a'));
    }
    return used;
}

ParameterWindow::ParameterWindow(QWidget *owner) : QWidget(owner, Qt::Tool) {
    setObjectName(QStringLiteral("Parameters"));
    setWindowTitle(tr("パラメータ"));
    values_.fill(defaultParameter);
    layout_ = new QGridLayout(this);
    layout_->setColumnStretch(2, 1);
    layout_->setSizeConstraint(QLayout::SetMinimumSize);
    setMinimumWidth(360);
    owner->installEventFilter(this);
}

bool ParameterWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Show && used_.any())
            show();
        else if (event->type() == QEvent::Hide)
            hide();
    }
    return QWidget::eventFilter(watched, event);
}

ParameterWindow::Row ParameterWindow::makeRow(int index) {
    Row row;
    const QString letter = letterOf(index);
    row.letter = new QLabel(QStringLiteral("[") + letter + QStringLiteral("]"), this);
    row.low = new QLineEdit(this);
    row.low->setObjectName(QStringLiteral("low") + letter);
    row.low->setToolTip(tr("スライダーの左端"));
    row.slider = new QSlider(Qt::Horizontal, this);
    row.slider->setObjectName(QStringLiteral("slider") + letter);
    row.slider->setRange(0, sliderSteps);
    row.high = new QLineEdit(this);
    row.high->setObjectName(QStringLiteral("high") + letter);
    row.high->setToolTip(tr("スライダーの右端"));
    row.value = new QLineEdit(this);
    row.value->setObjectName(QStringLiteral("value") + letter);
    for (QLineEdit *box : {row.low, row.high})
        box->setFixedWidth(56);
    row.value->setFixedWidth(80);
    connect(row.slider, &QSlider::valueChanged, this,
            [this, index](int position) { sliderMoved(index, position); });
    connect(row.value, &QLineEdit::textEdited, this, [this, index] { valueTyped(index); });
    connect(row.low, &QLineEdit::textEdited, this, [this, index] { endTyped(index); });
    connect(row.high, &QLineEdit::textEdited, this, [this, index] { endTyped(index); });
    return row;
}

void ParameterWindow::setUsed(const RegisterSet &used) {
    if (used == used_)
        return;
    used_ = used;
    for (int index = 0; index < registerCount; ++index) {
        Row &row = rows_[static_cast<std::size_t>(index)];
        const bool wanted = used[static_cast<std::size_t>(index)];
        if (wanted && !row.slider) {
            row = makeRow(index);
            layout_->addWidget(row.letter, index, 0);
            layout_->addWidget(row.low, index, 1);
            layout_->addWidget(row.slider, index, 2);
            layout_->addWidget(row.high, index, 3);
            layout_->addWidget(row.value, index, 4);
            showRange(index);
            showValue(index, true);
        } else if (!wanted && row.slider) {
            for (QWidget *widget : std::initializer_list<QWidget *>{row.letter, row.low, row.slider,
                                                                    row.high, row.value})
                delete widget;
            row = Row{};
        }
    }
    adjustSize();
}

Registers ParameterWindow::registers() const {
    Registers registers{};
    for (std::size_t i = 0; i < registers.size(); ++i)
        if (used_[i])
            registers[i] = values_[i];
    return registers;
}

void ParameterWindow::setRange(int index, ParameterRange range) {
    if (!(range.low < range.high) || !std::isfinite(range.low) || !std::isfinite(range.high))
        return;
    ranges_[static_cast<std::size_t>(index)] = range;
    showRange(index);
    showValue(index, true);
}

void ParameterWindow::showRange(int index) {
    const Row &row = rows_[static_cast<std::size_t>(index)];
    if (!row.slider)
        return;
    const ParameterRange &range = ranges_[static_cast<std::size_t>(index)];
    row.low->setText(valueText(range.low));
    row.high->setText(valueText(range.high));
}

void ParameterWindow::showValue(int index, bool moveSlider) {
    const Row &row = rows_[static_cast<std::size_t>(index)];
    if (!row.slider)
        return;
    const double value = values_[static_cast<std::size_t>(index)];
    row.value->setText(valueText(value));
    if (moveSlider) {
        const ParameterRange &range = ranges_[static_cast<std::size_t>(index)];
        const double share = (value - range.low) / (range.high - range.low);
        const QSignalBlocker quiet(row.slider);
        row.slider->setValue(
            static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * sliderSteps)));
    }
}

void ParameterWindow::sliderMoved(int index, int position) {
    const ParameterRange &range = ranges_[static_cast<std::size_t>(index)];
    const double value =
        QString::number(range.low + (range.high - range.low) * position / sliderSteps, 'g', 12)
            .toDouble();
    values_[static_cast<std::size_t>(index)] = value;
    showValue(index, false);
    emit valuesChanged();
}

void ParameterWindow::valueTyped(int index) {
    const Row &row = rows_[static_cast<std::size_t>(index)];
    const auto value = typedNumber(row.value->text());
    if (!value)
        return;
    values_[static_cast<std::size_t>(index)] = *value;
    ParameterRange &range = ranges_[static_cast<std::size_t>(index)];
    // A value beyond an end takes that end with it.
    const bool widened = *value < range.low || *value > range.high;
    range.low = std::min(range.low, *value);
    range.high = std::max(range.high, *value);
    if (widened)
        showRange(index);
    const QSignalBlocker quiet(row.slider);
    const double share = (*value - range.low) / (range.high - range.low);
    row.slider->setValue(static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * sliderSteps)));
    if (widened)
        emit rangesChanged();
    emit valuesChanged();
}

void ParameterWindow::endTyped(int index) {
    const Row &row = rows_[static_cast<std::size_t>(index)];
    const auto low = typedNumber(row.low->text());
    const auto high = typedNumber(row.high->text());
    if (!low || !high || !(*low < *high))
        return;  // waits until both ends read and the left one is the lower
    ranges_[static_cast<std::size_t>(index)] = {*low, *high};
    double &value = values_[static_cast<std::size_t>(index)];
    const double clamped = std::clamp(value, *low, *high);
    const bool moved = clamped != value;
    value = clamped;
    showValue(index, true);
    if (moved)
        row.value->setText(valueText(value));
    emit rangesChanged();
    if (moved)
        emit valuesChanged();
}

}  // namespace plotter
