// SPDX-License-Identifier: MIT
// The number and text conversions, each as a table of cases.
#include "ui/conversions.h"
#include "ui/failure.h"
#include "ui/full_width.h"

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

    void foldFullWidth_data();
    void foldFullWidth();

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
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("integer") << "42" << 42.0;
    QTest::newRow("blanks and tab first") << "  \t 17" << 17.0;
    QTest::newRow("trailing text") << "30px" << 30.0;
    QTest::newRow("negative") << "-12" << -12.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("point") << "3.25" << 3.25;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "8." << 8.0;
    QTest::newRow("exponent") << "1.5e3" << 1500.0;
    QTest::newRow("capital exponent with sign") << "25E-1" << 2.5;
    QTest::newRow("D exponent") << "2D2" << 200.0;
    QTest::newRow("exponent without digits") << "4e" << 4.0;
    QTest::newRow("exponent sign without digits") << "4e+x" << 4.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("blank between sign and digits") << "- 5" << 0.0;
    QTest::newRow("second point ends it") << "1.2.3" << 1.2;
    QTest::newRow("comma ends it") << "1,5" << 1.0;
    QTest::newRow("hex is not read") << "0x10" << 0.0;
    QTest::newRow("inf is not a number") << "inf" << 0.0;
    QTest::newRow("negative zero") << "-0" << 0.0;
    QTest::newRow("tiny underflows to zero") << "1e-400" << 0.0;
    QTest::newRow("huge overflows to infinity") << "1e400" << inf;
    QTest::newRow("full-width digits") << "１２" << 12.0;
    QTest::newRow("full-width sign, point and exponent") << "－１．５ｅ２ｘ" << -150.0;
    QTest::newRow("ideographic space before") << "　７" << 7.0;
    QTest::newRow("other wide digits are not digits") << "١٢" << 0.0;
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
    QTest::newRow("integer") << "100" << true << 100.0;
    QTest::newRow("plain decimal") << "12.34" << true << 12.34;
    QTest::newRow("negative") << "-50" << true << -50.0;
    QTest::newRow("blanks around") << "  2.5  " << true << 2.5;
    QTest::newRow("exponent") << "1e3" << true << 1000.0;
    QTest::newRow("leading point") << ".25" << true << 0.25;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << "   " << false << 0.0;
    QTest::newRow("word") << "abc" << false << 0.0;
    QTest::newRow("number then text") << "12abc" << false << 0.0;
    QTest::newRow("two numbers") << "1 2" << false << 0.0;
    QTest::newRow("infinity spelled") << "inf" << false << 0.0;
    QTest::newRow("nan spelled") << "nan" << false << 0.0;
    QTest::newRow("out of range") << "1e999" << false << 0.0;
    QTest::newRow("expression") << "2*3" << false << 0.0;
    // As typed with a Japanese input method in its full-width mode.
    QTest::newRow("full-width digit") << "２" << true << 2.0;
    QTest::newRow("full-width sign and point") << "－１．５" << true << -1.5;
    QTest::newRow("full-width plus and exponent") << "＋２Ｅ３" << true << 2000.0;
    QTest::newRow("ideographic spaces around") << "　１００　" << true << 100.0;
    QTest::newRow("full-width and plain mixed") << "1２.５" << true << 12.5;
    QTest::newRow("full-width word") << "ａｂｃ" << false << 0.0;
}

void TestConversions::foldFullWidth_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("first form") << QStringLiteral("\uFF01") << "!";
    QTest::newRow("last form") << QStringLiteral("\uFF5E") << "~";
    QTest::newRow("before the block") << QStringLiteral("\uFF00") << QStringLiteral("\uFF00");
    QTest::newRow("after the block") << QStringLiteral("\uFF5F") << QStringLiteral("\uFF5F");
    QTest::newRow("ideographic space") << QStringLiteral("\u3000") << " ";
    QTest::newRow("an expression") << "ｓｉｎ（ｘ）＊２＾［Ａ］"
                                   << "sin(x)*2^[A]";
    QTest::newRow("half-width katakana stay") << "ｸﾞﾗﾌ"
                                              << "ｸﾞﾗﾌ";
    QTest::newRow("ideographs stay, a full-width colon does not") << "倍率："
                                                                  << "倍率:";
    QTest::newRow("ASCII stays") << "-1.5e3"
                                 << "-1.5e3";
}

void TestConversions::foldFullWidth() {
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(ui::foldFullWidth(text), folded);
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
    QTest::newRow("integer") << 12.0 << true << 12;
    QTest::newRow("below half") << 2.4 << true << 2;
    QTest::newRow("above half") << 2.6 << true << 3;
    QTest::newRow("half to even down") << 2.5 << true << 2;
    QTest::newRow("half to even up") << 3.5 << true << 4;
    QTest::newRow("quarter-twip half") << 0.5 << true << 0;
    QTest::newRow("1.5") << 1.5 << true << 2;
    QTest::newRow("negative half") << -2.5 << true << -2;
    QTest::newRow("negative half odd") << -3.5 << true << -4;
    QTest::newRow("largest") << 32767.0 << true << 32767;
    QTest::newRow("largest plus fraction") << 32767.4 << true << 32767;
    QTest::newRow("rounds past largest") << 32767.5 << false << 0;
    QTest::newRow("smallest") << -32768.0 << true << -32768;
    QTest::newRow("smallest half rounds to even") << -32768.5 << true << -32768;
    QTest::newRow("below smallest") << -32769.0 << false << 0;
    QTest::newRow("32768") << 32768.0 << false << 0;
    QTest::newRow("huge") << 1e300 << false << 0;
    QTest::newRow("infinity") << inf << false << 0;
    QTest::newRow("minus infinity") << -inf << false << 0;
    QTest::newRow("NaN") << notANumber << false << 0;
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
    QTest::newRow("past 16 bits, half to even") << 32768.5 << true << 32768;
    QTest::newRow("half to even up") << -32769.5 << true << -32770;
    QTest::newRow("largest") << 2147483647.0 << true << 2147483647;
    QTest::newRow("rounds past largest") << 2147483647.5 << false << 0;
    QTest::newRow("smallest") << -2147483648.0 << true << -2147483647 - 1;
    QTest::newRow("NaN") << notANumber << false << 0;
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
    QTest::newRow("rounded to single") << 0.1 << true << 0.1f;
    QTest::newRow("largest") << double(std::numeric_limits<float>::max()) << true
                             << std::numeric_limits<float>::max();
    QTest::newRow("beyond") << 1e39 << false << 0.0f;
    QTest::newRow("beyond, negative") << -1e39 << false << 0.0f;
    QTest::newRow("infinity") << inf << false << 0.0f;
    QTest::newRow("NaN") << notANumber << false << 0.0f;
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
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("integer") << 40.0 << "40";
    QTest::newRow("negative integer") << -2.0 << "-2";
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("third") << 1.0 / 3 << "0.333333333333333";
    QTest::newRow("two thirds rounds") << 2.0 / 3 << "0.666666666666667";
    QTest::newRow("one tenth") << 0.1 << "0.1";
    QTest::newRow("sum that is not 0.3 in binary") << 0.1 + 0.2 << "0.3";
    QTest::newRow("pi") << M_PI << "3.14159265358979";
    QTest::newRow("negative fraction") << -3.14 << "-3.14";
    QTest::newRow("fifteen digits") << 123456789012345.0 << "123456789012345";
    QTest::newRow("1E+15") << 1e15 << "1E+15";
    QTest::newRow("rounds up into exponent form") << 999999999999999.9 << "1E+15";
    QTest::newRow("1E+20") << 1e20 << "1E+20";
    QTest::newRow("mantissa with exponent") << -1.5e20 << "-1.5E+20";
    QTest::newRow("three-digit exponent") << 1.7976931348623157e308 << "1.79769313486232E+308";
    QTest::newRow("0.0001") << 0.0001 << "0.0001";
    QTest::newRow("0.00001") << 0.00001 << "0.00001";
    QTest::newRow("1E-06") << 1e-6 << "1E-06";
    QTest::newRow("small with mantissa") << 2.5e-7 << "2.5E-07";
    QTest::newRow("smallest denormal") << 4.9406564584124654e-324 << "4.94065645841247E-324";
    QTest::newRow("infinity") << inf << "Infinity";
    QTest::newRow("minus infinity") << -inf << "-Infinity";
    QTest::newRow("NaN") << notANumber << "NaN";
}

void TestConversions::numberText() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(ui::numberText(value), expected);
}

void TestConversions::numberTextSingle_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("integer") << 30.0f << "30";
    QTest::newRow("negative") << -12.0f << "-12";
    QTest::newRow("half width") << 123.5f << "123.5";
    QTest::newRow("third") << 1.0f / 3 << "0.3333333";
    QTest::newRow("one tenth") << 0.1f << "0.1";
    QTest::newRow("seven digits") << 1234567.0f << "1234567";
    QTest::newRow("1E+07") << 1e7f << "1E+07";
    QTest::newRow("rounded to seven digits") << 16777217.0f << "1.677722E+07";
    QTest::newRow("small") << 1e-6f << "1E-06";
    QTest::newRow("zero") << 0.0f << "0";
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
    QTest::newRow("pi") << 3.14159 << "0.00"
                        << "3.14";
    QTest::newRow("zero") << 0.0 << "0.00"
                          << "0.00";
    QTest::newRow("pads decimals") << 2.0 << "0.00"
                                   << "2.00";
    QTest::newRow("leading zero") << 0.25 << "0.00"
                                  << "0.25";
    QTest::newRow("rounds up") << 0.019 << "0.00"
                               << "0.02";
    QTest::newRow("carry into integer") << 9.999 << "0.00"
                                        << "10.00";
    QTest::newRow("carry from zero") << 0.999 << "0"
                                     << "1";
    QTest::newRow("decimal half away from zero") << 2.675 << "0.00"
                                                 << "2.68";
    QTest::newRow("half of a hundredth") << 0.125 << "0.00"
                                         << "0.13";
    QTest::newRow("negative half") << -0.125 << "0.00"
                                   << "-0.13";
    QTest::newRow("integer half") << 2.5 << "0"
                                  << "3";
    QTest::newRow("sample step sum") << -0.02 * 3 << "0.00"
                                     << "-0.06";
    QTest::newRow("negative rounding to zero has no sign") << -0.004 << "0.00"
                                                           << "0.00";
    QTest::newRow("negative tiny") << -1e-20 << "0.00"
                                   << "0.00";
    QTest::newRow("negative zero") << -0.0 << "0.00"
                                   << "0.00";
    QTest::newRow("negative") << -3.14159 << "0.00"
                              << "-3.14";
    QTest::newRow("one decimal") << 3.14159 << "0.0"
                                 << "3.1";
    QTest::newRow("no decimals") << 3.6 << "0"
                                 << "4";
    QTest::newRow("point without decimals") << 3.14 << "0."
                                            << "3.";
    QTest::newRow("zero at point without decimals") << 0.2 << "0."
                                                    << "0.";
    QTest::newRow("five decimals") << 1.0 / 3 << "0.00000"
                                   << "0.33333";
    QTest::newRow("large") << 1e20 << "0.00"
                           << "100000000000000000000.00";
    QTest::newRow("large negative") << -123456.789 << "0.0"
                                    << "-123456.8";
    QTest::newRow("below the first cut digit") << 0.0004 << "0.00"
                                               << "0.00";
    QTest::newRow("3.10 for the pi period") << 3.1 << "0.00"
                                            << "3.10";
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
    QTest::newRow("integer") << "0" << 0;
    QTest::newRow("point only") << "0." << 0;
    QTest::newRow("one") << "0.0" << 1;
    QTest::newRow("two") << "0.00" << 2;
    QTest::newRow("five") << "0.00000" << 5;
}

void TestConversions::patternDecimals() {
    QFETCH(QString, pattern);
    QFETCH(int, expected);
    QCOMPARE(ui::patternDecimals(pattern), expected);
}

QTEST_GUILESS_MAIN(TestConversions)
#include "test_conversions.moc"
