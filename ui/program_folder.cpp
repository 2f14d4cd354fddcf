// SPDX-License-Identifier: MIT
#include "ui/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace ui {

void enterProgramFolder() { QDir::setCurrent(QCoreApplication::applicationDirPath()); }

}  // namespace ui
