// SPDX-License-Identifier: MIT
#include "ui/platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace ui {

void enterProgramFolder() { QDir::setCurrent(QCoreApplication::applicationDirPath()); }

bool openWebPage(const QString &address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    // Only web addresses: anything else (a file, a scheme that runs something)
    // is not what this button is for.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace ui
