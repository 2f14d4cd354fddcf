// SPDX-License-Identifier: MIT
// A window program in miniature for the command-line tests: its main() is the
// programs' helper. Its window says what Qt left of the command line, a
// handler of it fails, and the program ends once it has gone on past that.
#include "ui/application.h"
#include "ui/failure.h"

#include <QTimer>
#include <QWidget>
#include <cstdio>

int main(int argc, char **argv) {
    return ui::Application::main(
        argc, argv,
        {"ui-probe", "A probe of the programs' command line.", [] {
             auto window = std::make_shared<QWidget>();
             window->show();
             std::printf("windows open, %s: [%s]\n",
                         QGuiApplication::isRightToLeft() ? "right to left" : "left to right",
                         qPrintable(QCoreApplication::arguments().mid(1).join(u' ')));
             QTimer::singleShot(0, window.get(), [] { throw ui::Failure("Overflow"); });
             QTimer::singleShot(0, window.get(), [] {
                 std::printf("went on past a failure\n");
                 QCoreApplication::quit();
             });
             return window;
         }});
}
