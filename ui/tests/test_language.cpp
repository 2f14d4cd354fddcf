// SPDX-License-Identifier: MIT
// The language of the windows: from the locale's name, from the variables
// that name it, from --lang; and Qt's own texts installed for it.
#include "ui/command_line.h"
#include "ui/language.h"

#include "data_rows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

Q_DECLARE_METATYPE(ui::Language)

namespace {

constexpr auto ja = ui::Language::Japanese;
constexpr auto en = ui::Language::English;

void setVariable(const char *name, const QByteArray &value) {
    if (value.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, value);
}

}  // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void aLocaleNamesItsLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<ui::Language>("language");
        row("ja_JP.UTF-8", "ja_JP.UTF-8", ja);
        row("ja", "ja", ja);
        row("ja_JP.eucJP", "ja_JP.eucJP", ja);
        row("ja_JP@modifier", "ja_JP@modifier", ja);
        row("C", "C", ja);
        row("C.UTF-8", "C.UTF-8", ja);
        row("POSIX", "POSIX", ja);
        row("empty", "", ja);
        row("en_US.UTF-8", "en_US.UTF-8", en);
        row("en_GB", "en_GB", en);
        row("de_DE@euro", "de_DE@euro", en);
        row("fr_FR.UTF-8: no French yet", "fr_FR.UTF-8", en);
        row("jv_ID: Javanese is not Japanese", "jv_ID", en);
        row("zh_CN.UTF-8", "zh_CN.UTF-8", en);
        row("Ca_ES: only C itself", "ca_ES.UTF-8", en);
    }

    void aLocaleNamesItsLanguage() {
        QFETCH(QString, locale);
        QFETCH(ui::Language, language);
        QCOMPARE(ui::languageOfLocale(locale), language);
    }

    void theMessagesVariableThatIsSetDecides_data() {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcMessages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<ui::Language>("language");
        row("nothing set", QByteArray(), QByteArray(), QByteArray(), ja);
        row("LANG alone", QByteArray(), QByteArray(), QByteArray("en_US.UTF-8"), en);
        row("LC_MESSAGES over LANG", QByteArray(), QByteArray("ja_JP.UTF-8"),
            QByteArray("en_US.UTF-8"), ja);
        row("LC_ALL over both", QByteArray("en_US.UTF-8"), QByteArray("ja_JP.UTF-8"),
            QByteArray("C"), en);
        row("LC_ALL=C over LANG", QByteArray("C"), QByteArray(), QByteArray("en_US.UTF-8"), ja);
    }

    void theMessagesVariableThatIsSetDecides() {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcMessages);
        QFETCH(QByteArray, lang);
        QFETCH(ui::Language, language);
        setVariable("LC_ALL", lcAll);
        setVariable("LC_MESSAGES", lcMessages);
        setVariable("LANG", lang);
        QCOMPARE(ui::userLanguage(), language);
    }

    void langNamesJapaneseOrEnglish() {
        QCOMPARE(ui::languageNamed(u"ja"), std::optional(ja));
        QCOMPARE(ui::languageNamed(u"EN"), std::optional(en));
        QVERIFY(!ui::languageNamed(u"fr"));
        QVERIFY(!ui::languageNamed(u""));
        QVERIFY(!ui::languageNamed(u"english"));
        QCOMPARE(ui::languageCode(ja), QStringLiteral("ja"));
        QCOMPARE(ui::languageCode(en), QStringLiteral("en"));
    }

    // Qt's buttons say what the windows' language says, for as long as the
    // translations live; after them Qt's own English comes back.
    void qtTextsFollowTheLanguage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("cancel");
        row("--lang ja", QStringList{"program", "--lang", "ja"}, "キャンセル");
        row("--lang=en", QStringList{"program", "--lang=en"}, "Cancel");
        row("the locale, C", QStringList{"program"}, "キャンセル");
    }

    void qtTextsFollowTheLanguage() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, cancel);
        setVariable("LC_ALL", "C");
        const ui::ProgramDescription info{"no-such-catalog", "A test.", {}};
        {
            const auto translations = ui::startProgram(info, arguments);
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
            // No catalog of that name: the texts stay as they are written.
            QVERIFY(!translations->hasProgramTexts());
        }
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    // The catalogs are found from the program's folder, in the build tree as
    // in an installation.
    void theCatalogsAreBesideThePrograms() {
        const QDir folder(ui::translationsFolder());
        for (const char *catalog : {"ostrevin_en.qm", "pelnor_en.qm", "quorvex-graph_en.qm"})
            QVERIFY2(QFileInfo(folder.filePath(QString::fromLatin1(catalog))).size() > 0, catalog);
        setVariable("LC_ALL", "C");
        const auto translations =
            ui::startProgram({"pelnor", "A test.", {}}, {"program", "--lang", "en"});
        QVERIFY(translations->hasProgramTexts());
        QCOMPARE(QCoreApplication::translate("dialog::Dialog", "描画"), QStringLiteral("Draw"));
    }
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
