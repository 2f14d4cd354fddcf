#include "dialog/dialog_state.h"

#include "ui/conversions.h"

namespace pelnor {

double number(const std::optional<QString> &text)
{
    return text ? ui::textToDouble(*text) : 0.0;
}

}  // namespace pelnor
