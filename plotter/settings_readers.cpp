// SPDX-License-Identifier: MIT
#include "plotter/settings_readers.h"

#include "ui/conversions.h"

namespace plotter {

double xScaleFromText(const QString &text) {
    const auto percent = ui::parseDouble(text);
    if (percent && *percent > 1)
        return *percent / 100;
    return 1.0;
}

int drawWidthFromText(const QString &text) {
    const auto number = ui::parseDouble(text);
    if (!number)
        return 1;
    const auto width = ui::toInt16(*number);
    return width ? *width : 1;
}

QString decimalPatternFromText(const QString &text) {
    const int decimals = ui::textToInt16(text);
    return QStringLiteral("0.") + QString(decimals > 0 ? decimals : 0, u'0');
}

double roundToPattern(double value, const QString &pattern) {
    // The fixed-point text is always in the plain "1.5" form, whatever the locale.
    return ui::leadingNumber(ui::formatFixed(value, pattern));
}

}  // namespace plotter
