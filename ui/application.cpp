// SPDX-License-Identifier: MIT
#include "ui/application.h"

#include "ui/failure.h"

namespace ui {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event) {
    // A handler's untrapped run-time failure abandons that handler only; the
    // program goes on with the next event. A failure that is not one of the
    // window layer's own is reported on the way.
    bool handled = false;
    trapFailure([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

int Application::main(int argc, char **argv, const ProgramDescription &program) {
    answerCommandLine(argc, argv, program);
    Application application(argc, argv);
    // The windows speak the language chosen, and go before their translations.
    const auto translations = startProgram(program, QCoreApplication::arguments());
    const auto windows = program.openWindows();
    return application.exec();
}

}  // namespace ui
