// SPDX-License-Identifier: MIT
// The programs' application object, in which a failure that escapes a
// handler ends that event's handling, never the program; and the one main()
// that the three programs share.
#pragma once

#include "ui/command_line.h"

#include <QApplication>

namespace ui {

class Application : public QApplication {
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    // The whole of a window program's main(): answers the command line before
    // any window system is touched, then makes the application object,
    // installs the language's translations, opens the program's windows and
    // runs the event loop until they have closed.
    static int main(int argc, char **argv, const ProgramDescription &program);
};

}  // namespace ui
