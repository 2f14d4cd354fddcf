#include "dialog/program.h"

namespace pelnor {

Program::Program() : dialog_(form1_)
{
    QObject::connect(&form1_, &Form1::unloaded, &dialog_, &QWidget::close);
    QObject::connect(&dialog_, &Dialog::unloaded, &form1_, &QWidget::close);
}

void Program::start()
{
    dialog_.Form_Load();
    dialog_.show();
    form1_.show();
    dialog_.activateWindow();
}

}  // namespace pelnor
