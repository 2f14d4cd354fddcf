// SPDX-License-Identifier: MIT
#include "plotter/preferences.h"

#include <QCoreApplication>

namespace plotter {

namespace {

bool remembered = false;

}  // namespace

void rememberPreferences(bool on) { remembered = on; }

std::unique_ptr<QSettings> preferenceStore() {
    if (!remembered)
        return nullptr;
    return std::make_unique<QSettings>(QSettings::UserScope, QStringLiteral("Quorvex"),
                                       QStringLiteral("Ostrevin"));
}

}  // namespace plotter
