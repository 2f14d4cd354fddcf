// SPDX-License-Identifier: MIT
// Small services of the platform: the program's own folder, and opening a web page.
#pragma once

#include <QString>

namespace ui {

// Makes the folder of the running program the current directory.
void enterProgramFolder();

// Opens an address with the desktop's standard URL handler, without waiting;
// no shell and no command line are involved.
bool openWebPage(const QString &address);

}  // namespace ui
