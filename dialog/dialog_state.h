// SPDX-License-Identifier: MIT
// The module-level variables of Dialog that its drawing procedures share.
// They start empty, are never reset, and keep their values from one button
// press to the next; an empty value reads as 0.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace dialog {

// A variable holding the text of a box, which every statement that uses it
// reads as a number. The text is read once, when it is stored: it cannot
// change while it is held, and reading it again for each of the thousands of
// points of a curve made a press with a long text take about a minute.
class NumberText {
public:
    explicit NumberText(const QString &text);
    const QString &text() const { return text_; }
    bool isNumber() const { return value_.has_value(); }
    // The number; a failure (ui::Failure) for a text that is not one.
    double value() const;

private:
    QString text_;
    std::optional<double> value_;
};

struct DialogState {
    std::optional<float> GraphX;       // screen x of the point being plotted
    std::optional<double> GraphY;      // scaled value of the point, then its screen y
    int32_t PosX = 0;                  // offset of the point from the centre, twips
    std::optional<double> BairitsuX;   // twips per unit of x
    int16_t BairitsuY = 0;             // twips per unit of y
    std::optional<NumberText> Keisuu;  // coefficient, kept as the text of its box
    std::optional<NumberText> Zisuu;   // exponent of the degree-n function, as text
    std::optional<NumberText> Teisuu;  // constant term of the degree-n function, as text
};

inline double number(const std::optional<double> &value) { return value.value_or(0.0); }
inline double number(const std::optional<float> &value) { return value.value_or(0.0f); }
// A coefficient held as a text that is not a number fails every statement
// that reads it.
double number(const std::optional<NumberText> &text);
inline bool isNumber(const std::optional<NumberText> &text) { return text && text->isNumber(); }

}  // namespace dialog
