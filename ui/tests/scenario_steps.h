// SPDX-License-Identifier: MIT
// A table row that runs several scenarios in turn on one window: one row for
// a habit the window shows at every control, which names the control where
// it broke.
#pragma once

#include <QString>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

template <typename Subject>
using Steps = std::vector<std::pair<QString, std::function<void(Subject &)>>>;

template <typename Subject> std::function<void(Subject &)> inTurn(Steps<Subject> steps) {
    return [steps = std::move(steps)](Subject &subject) {
        for (const auto &[name, step] : steps) {
            step(subject);
            if (QTest::currentTestFailed()) {
                qWarning("at %s", qPrintable(name));
                return;
            }
        }
    };
}
