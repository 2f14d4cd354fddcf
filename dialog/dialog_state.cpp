// SPDX-License-Identifier: MIT
#include "dialog/dialog_state.h"

#include "ui/conversions.h"
#include "ui/failure.h"

namespace dialog {

NumberText::NumberText(const QString &text) : text_(text), value_(ui::parseDouble(text)) {}

double NumberText::value() const {
    if (!value_)
        throw ui::Failure("Type mismatch: the text is not a number");
    return *value_;
}

double number(const std::optional<NumberText> &text) { return text ? text->value() : 0.0; }

}  // namespace dialog
