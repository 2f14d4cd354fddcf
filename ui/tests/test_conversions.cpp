// SPDX-License-Identifier: MIT
// The number and text conversions, each as a table of cases.
#include "ui/conversions.h"
#include "ui/failure.h"

#include "data_rows.h"

#include <QLocale>
#include <QTest>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

using ui::Failure;

namespace {
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
}  // namespace

class TestConversions : public QObject {
    Q_OBJECT
private slots:
    void leadingNumber_data();
    void leadingNumber();
    void leadingNumberIgnoresTheLocale();

    void parseDouble_data();
    void parseDouble();
    void parseDoubleReadsTheUsersLocale();
    void textToDoubleThrowsOnWhatIsNotANumber();

    void toInt16_data();
    void toInt16();
    void roundToInt16ThrowsOutOfRange();
    void textToInt16();
    void roundToInt32_data();
    void roundToInt32();
    void toSingle_data();
    void toSingle();

    void numberText_data();
    void numberText();
    void numberTextSingle_data();
    void numberTextSingle();

    void formatFixed_data();
    void formatFixed();
    void patternDecimals_data();
    void patternDecimals();
};

void TestConversions::leadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    row("empty", "", 0.0);
    row("letters", "abc", 0.0);
    row("integer", "42", 42.0);
    row("blanks and tab first", "  \t 17", 17.0);
    row("trailing text", "30px", 30.0);
    row("negative", "-12", -12.0);
    row("plus sign", "+7", 7.0);
    row("point", "3.25", 3.25);
    row("leading point", ".5", 0.5);
    row("trailing point", "8.", 8.0);
    row("exponent", "1.5e3", 1500.0);
    row("capital exponent with sign", "25E-1", 2.5);
    row("D exponent", "2D2", 200.0);
    row("exponent without digits", "4e", 4.0);
    row("exponent sign without digits", "4e+x", 4.0);
    row("sign alone", "-", 0.0);
    row("point alone", ".", 0.0);
    row("blank between sign and digits", "- 5", 0.0);
    row("second point ends it", "1.2.3", 1.2);
    row("comma ends it", "1,5", 1.0);
    row("hex is not read", "0x10", 0.0);
    row("inf is not a number", "inf", 0.0);
    row("negative zero", "-0", 0.0);
    row("tiny underflows to zero", "1e-400", 0.0);
    row("huge overflows to infinity", "1e400", inf);
    row("full-width digits", "１２", 12.0);
    row("full-width sign, point and exponent", "－１．５ｅ２ｘ", -150.0);
    row("ideographic space before", "　７", 7.0);
    row("other wide digits are not digits", "١٢", 0.0);
}

void TestConversions::leadingNumber() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(ui::leadingNumber(text), expected);
}

void TestConversions::leadingNumberIgnoresTheLocale() {
    // The C library's own conversions would read "1,5" as 1.5 under a German
    // C locale; the lenient reading must not.
    const std::string saved = setlocale(LC_NUMERIC, nullptr);
    if (!setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        QSKIP("no de_DE.UTF-8 C locale on this machine");
    const double point = ui::leadingNumber("1.5");
    const double comma = ui::leadingNumber("1,5");
    setlocale(LC_NUMERIC, saved.c_str());
    QCOMPARE(point, 1.5);
    QCOMPARE(comma, 1.0);
}

void TestConversions::parseDouble_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("expected");
    row("integer", "100", true, 100.0);
    row("plain decimal", "12.34", true, 12.34);
    row("negative", "-50", true, -50.0);
    row("blanks around", "  2.5  ", true, 2.5);
    row("exponent", "1e3", true, 1000.0);
    row("leading point", ".25", true, 0.25);
    row("empty", "", false, 0.0);
    row("blanks only", "   ", false, 0.0);
    row("word", "abc", false, 0.0);
    row("number then text", "12abc", false, 0.0);
    row("two numbers", "1 2", false, 0.0);
    row("infinity spelled", "inf", false, 0.0);
    row("nan spelled", "nan", false, 0.0);
    row("out of range", "1e999", false, 0.0);
    row("expression", "2*3", false, 0.0);
    // As typed with a Japanese input method in its full-width mode.
    row("full-width digit", "２", true, 2.0);
    row("full-width sign and point", "－１．５", true, -1.5);
    row("full-width plus and exponent", "＋２Ｅ３", true, 2000.0);
    row("ideographic spaces around", "　１００　", true, 100.0);
    row("full-width and plain mixed", "1２.５", true, 12.5);
    row("full-width word", "ａｂｃ", false, 0.0);
}

void TestConversions::parseDouble() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, expected);
    const auto value = ui::parseDouble(text);
    QCOMPARE(value.has_value(), ok);
    if (ok)
        QCOMPARE(*value, expected);
}

void TestConversions::parseDoubleReadsTheUsersLocale() {
    // Run a second time with LC_ALL=de_DE.UTF-8 (see CMakeLists.txt).
    if (QLocale::system().decimalPoint() != u",")
        QSKIP("the system locale writes a decimal point");
    QCOMPARE(ui::parseDouble("1,5").value_or(0), 1.5);
    QCOMPARE(ui::parseDouble("-0,25").value_or(0), -0.25);
    QCOMPARE(ui::parseDouble("1.5").value_or(0), 1.5);  // the plain form still reads
    QCOMPARE(ui::textToDouble("12,34"), 12.34);
    QVERIFY(!ui::parseDouble("1,5x"));
}

void TestConversions::textToDoubleThrowsOnWhatIsNotANumber() {
    QCOMPARE(ui::textToDouble(" 3.5 "), 3.5);
    QVERIFY_THROWS_EXCEPTION(Failure, ui::textToDouble(""));
    QVERIFY_THROWS_EXCEPTION(Failure, ui::textToDouble("x"));
    QVERIFY_THROWS_EXCEPTION(Failure, ui::textToDouble("1e999"));
}

void TestConversions::toInt16_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("expected");
    row("integer", 12.0, true, 12);
    row("below half", 2.4, true, 2);
    row("above half", 2.6, true, 3);
    row("half to even down", 2.5, true, 2);
    row("half to even up", 3.5, true, 4);
    row("quarter-twip half", 0.5, true, 0);
    row("1.5", 1.5, true, 2);
    row("negative half", -2.5, true, -2);
    row("negative half odd", -3.5, true, -4);
    row("largest", 32767.0, true, 32767);
    row("largest plus fraction", 32767.4, true, 32767);
    row("rounds past largest", 32767.5, false, 0);
    row("smallest", -32768.0, true, -32768);
    row("smallest half rounds to even", -32768.5, true, -32768);
    row("below smallest", -32769.0, false, 0);
    row("32768", 32768.0, false, 0);
    row("huge", 1e300, false, 0);
    row("infinity", inf, false, 0);
    row("minus infinity", -inf, false, 0);
    row("NaN", notANumber, false, 0);
}

void TestConversions::toInt16() {
    QFETCH(double, value);
    QFETCH(bool, ok);
    QFETCH(int, expected);
    const auto result = ui::toInt16(value);
    QCOMPARE(result.has_value(), ok);
    if (ok)
        QCOMPARE(int{*result}, expected);
    if (ok)
        QCOMPARE(int{ui::roundToInt16(value)}, expected);
    else
        QVERIFY_THROWS_EXCEPTION(Failure, ui::roundToInt16(value));
}

void TestConversions::roundToInt16ThrowsOutOfRange() {
    QVERIFY_THROWS_EXCEPTION(Failure, ui::roundToInt16(40000));
    QVERIFY_THROWS_EXCEPTION(Failure, ui::roundToInt16(notANumber));
}

void TestConversions::textToInt16() {
    QCOMPARE(int{ui::textToInt16("2.5")}, 2);
    QCOMPARE(int{ui::textToInt16(" -7 ")}, -7);
    QVERIFY_THROWS_EXCEPTION(Failure, ui::textToInt16("40000"));
    QVERIFY_THROWS_EXCEPTION(Failure, ui::textToInt16("seven"));
}

void TestConversions::roundToInt32_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("expected");
    row("past 16 bits, half to even", 32768.5, true, 32768);
    row("half to even up", -32769.5, true, -32770);
    row("largest", 2147483647.0, true, 2147483647);
    row("rounds past largest", 2147483647.5, false, 0);
    row("smallest", -2147483648.0, true, -2147483647 - 1);
    row("NaN", notANumber, false, 0);
}

void TestConversions::roundToInt32() {
    QFETCH(double, value);
    QFETCH(bool, ok);
    QFETCH(int, expected);
    if (ok)
        QCOMPARE(int{ui::roundToInt32(value)}, expected);
    else
        QVERIFY_THROWS_EXCEPTION(Failure, ui::roundToInt32(value));
}

void TestConversions::toSingle_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<float>("expected");
    row("rounded to single", 0.1, true, 0.1f);
    row("largest", double(std::numeric_limits<float>::max()), true,
        std::numeric_limits<float>::max());
    row("beyond", 1e39, false, 0.0f);
    row("beyond, negative", -1e39, false, 0.0f);
    row("infinity", inf, false, 0.0f);
    row("NaN", notANumber, false, 0.0f);
}

void TestConversions::toSingle() {
    QFETCH(double, value);
    QFETCH(bool, ok);
    QFETCH(float, expected);
    if (ok)
        QCOMPARE(ui::toSingle(value), expected);
    else
        QVERIFY_THROWS_EXCEPTION(Failure, ui::toSingle(value));
}

void TestConversions::numberText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    row("zero", 0.0, "0");
    row("negative zero", -0.0, "0");
    row("integer", 40.0, "40");
    row("negative integer", -2.0, "-2");
    row("half", 0.5, "0.5");
    row("third", 1.0 / 3, "0.333333333333333");
    row("two thirds rounds", 2.0 / 3, "0.666666666666667");
    row("one tenth", 0.1, "0.1");
    row("sum that is not 0.3 in binary", 0.1 + 0.2, "0.3");
    row("pi", M_PI, "3.14159265358979");
    row("negative fraction", -3.14, "-3.14");
    row("fifteen digits", 123456789012345.0, "123456789012345");
    row("1E+15", 1e15, "1E+15");
    row("rounds up into exponent form", 999999999999999.9, "1E+15");
    row("1E+20", 1e20, "1E+20");
    row("mantissa with exponent", -1.5e20, "-1.5E+20");
    row("three-digit exponent", 1.7976931348623157e308, "1.79769313486232E+308");
    row("0.0001", 0.0001, "0.0001");
    row("0.00001", 0.00001, "0.00001");
    row("1E-06", 1e-6, "1E-06");
    row("small with mantissa", 2.5e-7, "2.5E-07");
    row("smallest denormal", 4.9406564584124654e-324, "4.94065645841247E-324");
    row("infinity", inf, "Infinity");
    row("minus infinity", -inf, "-Infinity");
    row("NaN", notANumber, "NaN");
}

void TestConversions::numberText() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(ui::numberText(value), expected);
}

void TestConversions::numberTextSingle_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");
    row("integer", 30.0f, "30");
    row("negative", -12.0f, "-12");
    row("half width", 123.5f, "123.5");
    row("third", 1.0f / 3, "0.3333333");
    row("one tenth", 0.1f, "0.1");
    row("seven digits", 1234567.0f, "1234567");
    row("1E+07", 1e7f, "1E+07");
    row("rounded to seven digits", 16777217.0f, "1.677722E+07");
    row("small", 1e-6f, "1E-06");
    row("zero", 0.0f, "0");
}

void TestConversions::numberTextSingle() {
    QFETCH(float, value);
    QFETCH(QString, expected);
    QCOMPARE(ui::numberTextSingle(value), expected);
}

void TestConversions::formatFixed_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    row("pi", 3.14159, "0.00", "3.14");
    row("zero", 0.0, "0.00", "0.00");
    row("pads decimals", 2.0, "0.00", "2.00");
    row("leading zero", 0.25, "0.00", "0.25");
    row("rounds up", 0.019, "0.00", "0.02");
    row("carry into integer", 9.999, "0.00", "10.00");
    row("carry from zero", 0.999, "0", "1");
    row("decimal half away from zero", 2.675, "0.00", "2.68");
    row("half of a hundredth", 0.125, "0.00", "0.13");
    row("negative half", -0.125, "0.00", "-0.13");
    row("integer half", 2.5, "0", "3");
    row("sample step sum", -0.02 * 3, "0.00", "-0.06");
    row("negative rounding to zero has no sign", -0.004, "0.00", "0.00");
    row("negative tiny", -1e-20, "0.00", "0.00");
    row("negative zero", -0.0, "0.00", "0.00");
    row("negative", -3.14159, "0.00", "-3.14");
    row("one decimal", 3.14159, "0.0", "3.1");
    row("no decimals", 3.6, "0", "4");
    row("point without decimals", 3.14, "0.", "3.");
    row("zero at point without decimals", 0.2, "0.", "0.");
    row("five decimals", 1.0 / 3, "0.00000", "0.33333");
    row("large", 1e20, "0.00", "100000000000000000000.00");
    row("large negative", -123456.789, "0.0", "-123456.8");
    row("below the first cut digit", 0.0004, "0.00", "0.00");
    row("3.10 for the pi period", 3.1, "0.00", "3.10");
}

void TestConversions::formatFixed() {
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(ui::formatFixed(value, pattern), expected);
}

void TestConversions::patternDecimals_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("expected");
    row("integer", "0", 0);
    row("point only", "0.", 0);
    row("one", "0.0", 1);
    row("two", "0.00", 2);
    row("five", "0.00000", 5);
}

void TestConversions::patternDecimals() {
    QFETCH(QString, pattern);
    QFETCH(int, expected);
    QCOMPARE(ui::patternDecimals(pattern), expected);
}

QTEST_GUILESS_MAIN(TestConversions)
#include "test_conversions.moc"
