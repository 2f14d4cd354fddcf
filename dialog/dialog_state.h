// The module-level variables of Dialog that its drawing procedures share.
// They start empty, are never reset, and keep their values from one button
// press to the next; an empty value reads as 0.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace pelnor {

struct DialogState {
    std::optional<float> GraphX;      // screen x of the point being plotted
    std::optional<double> GraphY;     // scaled value of the point, then its screen y
    int16_t PosX = 0;                 // offset of the point from the centre, twips
    std::optional<double> BairitsuX;  // twips per unit of x
    int16_t BairitsuY = 0;            // twips per unit of y
    std::optional<QString> Keisuu;    // coefficient, kept as the text of its box
    std::optional<QString> Zisuu;     // exponent of the degree-n function, as text
    int16_t Teisuu = 0;               // constant term of the degree-n function
};

inline double number(const std::optional<double> &value) { return value.value_or(0.0); }
inline double number(const std::optional<float> &value) { return value.value_or(0.0f); }
// A coefficient held as text converts at each use, so a text that is not a
// number fails every statement that reads it.
double number(const std::optional<QString> &text);

}  // namespace pelnor
