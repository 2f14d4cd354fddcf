// SPDX-License-Identifier: MIT
// GetBairitsu: the two magnification texts (percent) to the scale factors,
// p % giving p × 10 twips per unit; the sign typed is ignored. A failure ends
// it and reaches the caller, leaving the factors not yet stored as they were.
#pragma once

#include <QString>

namespace dialog {

struct DialogState;

void GetBairitsu(DialogState &state, const QString &bairitsuXText, const QString &bairitsuYText);

}  // namespace dialog
