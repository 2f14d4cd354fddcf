// SPDX-License-Identifier: MIT
// The programs' application object: a failure that escapes a handler ends
// that event's handling, never the program.
#pragma once

#include <QApplication>

namespace ui {

class Application : public QApplication {
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

}  // namespace ui
