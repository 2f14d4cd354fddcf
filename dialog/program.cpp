// SPDX-License-Identifier: MIT
#include "dialog/program.h"

namespace pelnor {

Program::Program() : dialog_(form1_) {
    QObject::connect(&form1_, &Form1::unloaded, &dialog_, &QWidget::close);
    QObject::connect(&dialog_, &Dialog::unloaded, &form1_, &QWidget::close);
}

void Program::start() {
    dialog_.Form_Load();
    dialog_.show();
    form1_.show();
    // Above the canvas, where a screen too small for both side by side makes
    // them overlap.
    dialog_.raise();
    dialog_.activateWindow();
}

}  // namespace pelnor
