// SPDX-License-Identifier: MIT
// The starts the window programs' language tests share: the locale variables
// a user may have set and the --lang options, with the language each start
// must give, as Qt Test data rows.
#pragma once

#include "ui/command_line.h"

#include "data_rows.h"

#include <QStringList>
#include <QTest>

namespace language_start {

struct Environment {
    const char *lcAll, *lcMessages, *lang;
};

// Sets the locale variables for one start; empty ones are unset.
inline void setLocale(const Environment &environment) {
    const std::pair<const char *, const char *> variables[] = {
        {"LC_ALL", environment.lcAll},
        {"LC_MESSAGES", environment.lcMessages},
        {"LANG", environment.lang}};
    for (const auto &[name, value] : variables) {
        if (*value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
}

}  // namespace language_start

Q_DECLARE_METATYPE(language_start::Environment)

namespace language_start {

// Columns "environment", "options" (after the program's name) and "inJapanese".
inline void addStartRows() {
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("inJapanese");
    const QStringList none;
    const QStringList toEnglish{"--lang", "en"}, toJapanese{"--lang=ja"};
    row("LANG=ja_JP.UTF-8", Environment{"", "", "ja_JP.UTF-8"}, none, true);
    row("LANG=en_US.UTF-8", Environment{"", "", "en_US.UTF-8"}, none, false);
    row("LANG=C", Environment{"", "", "C"}, none, true);
    row("no locale at all", Environment{"", "", ""}, none, true);
    row("LANG=de_DE.UTF-8: no German yet", Environment{"", "", "de_DE.UTF-8"}, none, false);
    row("LC_ALL=C over LANG=en_US", Environment{"C", "", "en_US.UTF-8"}, none, true);
    row("LC_MESSAGES=en_GB over LANG=ja_JP", Environment{"", "en_GB.UTF-8", "ja_JP.UTF-8"}, none,
        false);
    row("--lang en over LANG=ja_JP", Environment{"", "", "ja_JP.UTF-8"}, toEnglish, false);
    row("--lang=ja over LC_ALL=en_US", Environment{"en_US.UTF-8", "", ""}, toJapanese, true);
}

// Starts as the program does, from the row's locale and options.
inline std::unique_ptr<ui::Translations> start(const ui::ProgramDescription &info,
                                               const Environment &environment,
                                               const QStringList &options) {
    setLocale(environment);
    return ui::startProgram(info, QStringList{QString::fromLatin1(info.command)} + options);
}

// A start of the current row of addStartRows(), and the language it must give.
struct Started {
    std::unique_ptr<ui::Translations> translations;
    bool inJapanese;
};

inline Started startFromRow(const ui::ProgramDescription &info) {
    QFETCH(Environment, environment);
    QFETCH(QStringList, options);
    QFETCH(bool, inJapanese);
    return {start(info, environment, options), inJapanese};
}

// Column "language": one row for each language the program speaks.
inline void addLanguageRows() {
    QTest::addColumn<QString>("language");
    row("ja", "ja");
    row("en", "en");
}

// Starts as the program does with --lang and the current row's language.
inline std::unique_ptr<ui::Translations> startInRowLanguage(const ui::ProgramDescription &info) {
    QFETCH(QString, language);
    return ui::startProgram(info, {QString::fromLatin1(info.command), "--lang", language});
}

}  // namespace language_start
