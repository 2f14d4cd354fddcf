// SPDX-License-Identifier: MIT
#include "ui/web_page.h"

#include <QDesktopServices>
#include <QUrl>

namespace ui {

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
