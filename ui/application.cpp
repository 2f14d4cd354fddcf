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

}  // namespace ui
