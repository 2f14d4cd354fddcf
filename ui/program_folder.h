// SPDX-License-Identifier: MIT
// The running program's own folder.
#pragma once

namespace ui {

// Makes the folder of the running program the current directory.
void enterProgramFolder();

}  // namespace ui
