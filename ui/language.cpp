// SPDX-License-Identifier: MIT
#include "ui/language.h"

#include "quorvex_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace ui {

Language languageOfLocale(QStringView localeName) {
    // The language is what stands before the territory, the code set and the modifier.
    qsizetype end = 0;
    while (end < localeName.size() && localeName[end] != u'_' && localeName[end] != u'.' &&
           localeName[end] != u'@')
        ++end;
    const QStringView language = localeName.first(end);
    if (language.isEmpty() || language == u"C" || language == u"POSIX" ||
        language.compare(u"ja", Qt::CaseInsensitive) == 0)
        return Language::Japanese;
    return Language::English;
}

Language userLanguage() {
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return languageOfLocale(value);
    }
    return Language::Japanese;
}

std::optional<Language> languageNamed(QStringView code) {
    if (code.compare(u"ja", Qt::CaseInsensitive) == 0)
        return Language::Japanese;
    if (code.compare(u"en", Qt::CaseInsensitive) == 0)
        return Language::English;
    return std::nullopt;
}

QString languageCode(Language language) {
    return language == Language::Japanese ? QStringLiteral("ja") : QStringLiteral("en");
}

QString translationsFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' +
                           QStringLiteral(QUORVEX_TRANSLATIONS_FROM_PROGRAM));
}

Translations::Translations(Language language, const QString &catalog) : language_(language) {
    const QString code = languageCode(language);
    if (qt_.load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
    // The Japanese texts are the ones the programs are written with.
    if (language != Language::Japanese &&
        program_.load(catalog + u'_' + code, translationsFolder()))
        programInstalled_ = QCoreApplication::installTranslator(&program_);
}

Translations::~Translations() {
    if (programInstalled_)
        QCoreApplication::removeTranslator(&program_);
    if (qtInstalled_)
        QCoreApplication::removeTranslator(&qt_);
}

}  // namespace ui
