// SPDX-License-Identifier: MIT
#include "dialog/function_draw.h"

#include "dialog/canvas_window.h"
#include "dialog/checked_math.h"
#include "dialog/dialog_state.h"
#include "ui/conversions.h"

namespace dialog {

void FunctionDraw(DialogState &state, Form1 &form) {
    const double SW = ui::toSingle(form.scaleWidth());
    const double SH = ui::toSingle(form.scaleHeight());
    state.GraphX = ui::toSingle(SW / 2 + state.PosX);
    state.GraphY = math::minus(SH / 2, number(state.GraphY));
    form.plotDot(ui::toSingle(number(state.GraphX)), ui::toSingle(number(state.GraphY)));
}

}  // namespace dialog
