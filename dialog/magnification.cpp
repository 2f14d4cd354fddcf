// SPDX-License-Identifier: MIT
#include "dialog/magnification.h"

#include "dialog/checked_math.h"
#include "dialog/dialog_state.h"
#include "ui/conversions.h"

#include <cmath>

namespace dialog {

void GetBairitsu(DialogState &state, const QString &bairitsuXText, const QString &bairitsuYText) {
    state.BairitsuX = math::times(std::fabs(ui::textToDouble(bairitsuXText)), 10.0);
    // Rounded half to even into 16 bits: 0.25 % gives 2 twips, 3276.8 % fails.
    state.BairitsuY =
        ui::roundToInt16(math::times(std::fabs(ui::textToDouble(bairitsuYText)), 10.0));
}

}  // namespace dialog
