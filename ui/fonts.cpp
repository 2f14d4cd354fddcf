// SPDX-License-Identifier: MIT
#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace ui {

namespace {

// Proportional Gothic faces first: the captions were laid out for one.
const QStringList &gothicFamilies() {
    static const QStringList families = {
        QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),  // not a caption: names
        QStringLiteral("IPAPGothic"),      QStringLiteral("IPAexGothic"),
        QStringLiteral("IPAGothic"),       QStringLiteral("Noto Sans CJK JP"),
        QStringLiteral("Noto Sans JP"),    QStringLiteral("TakaoPGothic"),
        QStringLiteral("VL PGothic"),      QStringLiteral("Droid Sans Fallback"),
    };
    return families;
}

QString installedGothicFamily() {
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : gothicFamilies())
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    for (const QString &family : QFontDatabase::families(QFontDatabase::Japanese))
        if (!QFontDatabase::isFixedPitch(family) || family.contains("Gothic", Qt::CaseInsensitive))
            return family;
    return {};
}

}  // namespace

QFont japaneseGothicFont(double points) {
    static const QString family = installedGothicFamily();
    QFont font;
    QStringList families;
    if (!family.isEmpty())
        families << family;
    families << gothicFamilies();
    families.removeDuplicates();
    font.setFamilies(families);
    font.setPointSizeF(points > 0 ? points : font.pointSizeF());
    font.setWeight(QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace ui
