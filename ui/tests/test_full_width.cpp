// SPDX-License-Identifier: MIT
// Text typed with a Japanese input method in its full-width mode, and signs
// pasted from typeset mathematics: what each folding gives, and what a box
// and a spinner read from such a text.
#include "ui/conversions.h"
#include "ui/full_width.h"

#include "data_rows.h"
#include "input_method.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <optional>

#include "ui/updown.h"

class TestFullWidth : public QObject {
    Q_OBJECT
private slots:
    void foldFullWidth_data();
    void foldFullWidth();
    void foldMathSymbols_data();
    void foldMathSymbols();
    void aBoxReadsTheCommittedTextAsItsAscii_data();
    void aBoxReadsTheCommittedTextAsItsAscii();
    void aSpinnerStepsFromAFullWidthBuddy_data();
    void aSpinnerStepsFromAFullWidthBuddy();
};

void TestFullWidth::foldFullWidth_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    row("first form", QStringLiteral("\uFF01"), "!");
    row("last form", QStringLiteral("\uFF5E"), "~");
    row("before the block", QStringLiteral("\uFF00"), QStringLiteral("\uFF00"));
    row("after the block", QStringLiteral("\uFF5F"), QStringLiteral("\uFF5F"));
    row("ideographic space", QStringLiteral("\u3000"), " ");
    row("an expression", "ｓｉｎ（ｘ）＊２＾［Ａ］", "sin(x)*2^[A]");
    row("half-width katakana stay", "ｸﾞﾗﾌ", "ｸﾞﾗﾌ");
    row("ideographs stay, a full-width colon does not", "倍率：", "倍率:");
    row("ASCII stays", "-1.5e3", "-1.5e3");
}

void TestFullWidth::foldFullWidth() {
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(ui::foldFullWidth(text), folded);
}

void TestFullWidth::foldMathSymbols_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    row("minus sign", "\u22121", "-1");
    row("hyphen", "x\u20101", "x-1");
    row("en dash", "x\u20131", "x-1");
    row("multiplication sign", "2\u00D7x", "2*x");
    row("middle dot", "2\u00B7x", "2*x");
    row("dot operator", "2\u22C5x", "2*x");
    row("division sign", "1\u00F7x", "1/x");
    row("division slash", "1\u2215x", "1/x");
    row("pi, nothing inserted before it", "2\u03C0", "2pi");
    row("superscript two", "x\u00B2", "x^2");
    row("superscript three", "x\u00B3+1", "x^3+1");
    row("no-break and thin spaces", "x\u00A0+\u20091", "x + 1");
    row("narrow, figure and hair spaces", "\u202F\u2007\u200A", "   ");
    row("every sign at once", "\u2212x\u00B2\u00D7\u03C0\u00F72", "-x^2*pi/2");
    // Each folding does its own characters only.
    row("a full-width minus stays", "－１", "－１");
    row("an ideographic space stays", "x\u3000", "x\u3000");
    row("ASCII stays", "sin(x)*2^3-1/4", "sin(x)*2^3-1/4");
    row("empty", "", "");
}

void TestFullWidth::foldMathSymbols() {
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(ui::foldMathSymbols(text), folded);
}

void TestFullWidth::aBoxReadsTheCommittedTextAsItsAscii_data() {
    QTest::addColumn<QString>("wide");
    QTest::addColumn<QString>("ascii");
    row("digit", "２", "2");
    row("sign and point", "－１．５", "-1.5");
    row("plus and exponent", "＋２Ｅ３", "+2E3");
    row("ideographic spaces around", "　１００　", " 100 ");
    row("full-width and plain mixed", "1２.５", "12.5");
    row("a number and then a word", "３ｃｍ", "3cm");
    row("a word", "ａｂｃ", "abc");
}

void TestFullWidth::aBoxReadsTheCommittedTextAsItsAscii() {
    QFETCH(QString, wide);
    QFETCH(QString, ascii);
    QLineEdit box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    commitText(&box, wide);
    // The box shows what was typed; only its reading is folded.
    QCOMPARE(box.text(), wide);
    QCOMPARE(ui::foldFullWidth(box.text()), ascii);
    QCOMPARE(ui::leadingNumber(box.text()), ui::leadingNumber(ascii));
    const std::optional<double> read = ui::parseDouble(box.text());
    QCOMPARE(read.has_value(), ui::parseDouble(ascii).has_value());
    if (read)
        QCOMPARE(*read, *ui::parseDouble(ascii));
}

void TestFullWidth::aSpinnerStepsFromAFullWidthBuddy_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<QString>("expected");
    // value 50, increment 10, range 1..100000
    row("up from a full-width number", "７０", "up", "80");
    row("down from one in ideographic spaces", "　７３　", "down", "63");
    row("fraction up", "６６．５５", "up", "67");
    row("below the range", "－３０", "up", "1");
    row("a full-width word keeps the value", "ａｂｃ", "up", "60");
}

void TestFullWidth::aSpinnerStepsFromAFullWidthBuddy() {
    QFETCH(QString, typed);
    QFETCH(QString, arrow);
    QFETCH(QString, expected);
    QWidget window;
    auto *buddy = new QLineEdit(QStringLiteral("50"), &window);
    auto *spinner = new ui::UpDown(buddy, 50, 10, 1, 100000, &window);
    spinner->setGeometry(100, 0, 17, 18);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    commitText(buddy, typed);
    QCOMPARE(buddy->text(), typed);
    auto *button = spinner->findChild<QToolButton *>(arrow);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(buddy->text(), expected);
    QCOMPARE(spinner->value(), expected.toInt());
}

QTEST_MAIN(TestFullWidth)
#include "test_full_width.moc"
