// SPDX-License-Identifier: MIT
#include "ui/failure.h"

#include <QtGlobal>

namespace ui {

void reportUnexpectedFailure(const char *what) {
    if (what)
        qWarning("A handler failed unexpectedly: %s", what);
    else
        qWarning("A handler failed unexpectedly (not a standard exception)");
}

}  // namespace ui
