#include "ui/application.h"

namespace ui {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event) {
    // A handler's untrapped run-time failure abandons that handler only; the
    // program goes on with the next event.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        return false;
    }
}

}  // namespace ui
