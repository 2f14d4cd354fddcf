// SPDX-License-Identifier: MIT
// Opening a web page in the desktop's browser.
#pragma once

#include <QString>

namespace ui {

// Opens an address with the desktop's standard URL handler, without waiting;
// no shell and no command line are involved.
bool openWebPage(const QString &address);

}  // namespace ui
