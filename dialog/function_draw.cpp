#include "dialog/function_draw.h"

#include "dialog/canvas_window.h"
#include "dialog/checked_math.h"
#include "dialog/dialog_state.h"

namespace pelnor {

void FunctionDraw(DialogState &state, Form1 &form)
{
    const double SW = static_cast<float>(form.scaleWidth());
    const double SH = static_cast<float>(form.scaleHeight());
    state.GraphX = math::single(SW / 2 + state.PosX);
    state.GraphY = math::minus(SH / 2, number(state.GraphY));
    form.plotDot(math::single(number(state.GraphX)), math::single(number(state.GraphY)));
}

}  // namespace pelnor
