// SPDX-License-Identifier: MIT
// One data row of a Qt Test table in one call, so that a table reads as one
// line a case: row("name", a, b, c) for QTest::newRow("name") << a << b << c.
// Each value goes through the same operator<< as it would by hand, so a value
// of the wrong type for its column still fails the test as it did.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTest>
#include <utility>

template <typename... Values> void row(const char *name, Values &&...values) {
    QTestData &data = QTest::newRow(name);
    (data << ... << std::forward<Values>(values));
}

// A name made at run time, as in a loop over controls or sizes.
template <typename... Values> void row(const QByteArray &name, Values &&...values) {
    row(name.constData(), std::forward<Values>(values)...);
}

template <typename... Values> void row(const QString &name, Values &&...values) {
    row(name.toUtf8(), std::forward<Values>(values)...);
}
