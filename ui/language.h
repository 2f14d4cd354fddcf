// SPDX-License-Identifier: MIT
// The language of the windows. Their texts are written in Japanese, which is
// also what a user gets whose locale names no language (C or POSIX); every
// other language gets the English catalog until it has one of its own.
// Qt's own texts (its dialogs' buttons, a text box's menu) follow the same
// language.
#pragma once

#include <QString>
#include <QStringView>
#include <QTranslator>
#include <optional>

namespace ui {

enum class Language { Japanese, English };

// The language of a locale name as the environment writes it: "ja_JP.UTF-8",
// "ja" and "C" are Japanese, "en_US.UTF-8" and "de_DE@euro" English.
Language languageOfLocale(QStringView localeName);

// The language of the user's messages locale: LC_ALL, else LC_MESSAGES, else
// LANG, the first that is set and not empty.
Language userLanguage();

// "ja" or "en" (in any case), as --lang takes it.
std::optional<Language> languageNamed(QStringView code);
QString languageCode(Language language);

// Where the programs' .qm files are: beside the program in the build tree,
// under the data folder once installed (the same path from the program).
QString translationsFolder();

// Installs the translations of a language for the lifetime of the object:
// Qt's own (qtbase_<code>.qm from Qt's translations folder) and, for English,
// the program's catalog <catalog>_en.qm. A file that is missing leaves those
// texts as they are written.
class Translations {
public:
    Translations(Language language, const QString &catalog);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    Language language() const { return language_; }
    bool hasProgramTexts() const { return programInstalled_; }
    bool hasQtTexts() const { return qtInstalled_; }

private:
    Language language_;
    QTranslator qt_;
    QTranslator program_;
    bool qtInstalled_ = false;
    bool programInstalled_ = false;
};

}  // namespace ui
