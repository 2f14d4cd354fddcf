// SPDX-License-Identifier: MIT
// The Japanese Gothic face of the captions.
#include "ui/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

class TestFonts : public QObject {
    Q_OBJECT
private slots:
    void japaneseGothicFontDrawsJapanese();
};

void TestFonts::japaneseGothicFontDrawsJapanese() {
    const QFont font = ui::japaneseGothicFont(15.75);
    QCOMPARE(font.pointSizeF(), 15.75);
    QCOMPARE(font.weight(), QFont::Normal);
    const QStringList installed = QFontDatabase::families();
    if (installed.contains("ＭＳ Ｐゴシック"))
        QCOMPARE(font.family(), QString("ＭＳ Ｐゴシック"));
    else if (installed.contains("IPAPGothic"))
        QCOMPARE(font.family(), QString("IPAPGothic"));
    if (QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
        QSKIP("no Japanese face installed");
    // Whatever was chosen is a face that can write the captions.
    QVERIFY(
        QFontDatabase::writingSystems(QFontInfo(font).family()).contains(QFontDatabase::Japanese));
}

QTEST_MAIN(TestFonts)
#include "test_fonts.moc"
