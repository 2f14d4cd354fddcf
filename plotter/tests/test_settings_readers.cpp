// SPDX-License-Identifier: MIT
// The readings of the setting boxes, the engine messages, the label texts,
// and where crossings fall among the samples.
#include "plotter/axis_labels.h"
#include "plotter/engine_messages.h"
#include "plotter/settings_readers.h"
#include "ui/failure.h"

#include "data_rows.h"

#include <QTest>
#include <cmath>
#include <numbers>

class SettingsReaders : public QObject {
    Q_OBJECT
private slots:
    void x_scale_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("scale");
        row("100", "100", 1.0);
        row("250", "250", 2.5);
        row("2", "2", 0.02);
        row("1", "1", 1.0);
        row("0.5", "0.5", 1.0);
        row("negative", "-300", 1.0);
        row("empty", "", 1.0);
        row("not a number", "abc", 1.0);
    }
    void x_scale() {
        QFETCH(QString, text);
        QFETCH(double, scale);
        QCOMPARE(plotter::xScaleFromText(text), scale);
    }

    void draw_width_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        row("1", "1", 1);
        row("halves to even, down", "2.5", 2);
        row("halves to even, up", "3.5", 4);
        row("below one half", "0.4", 0);
        row("negative", "-2", -2);
        row("beyond 16 bits", "40000", 1);
        row("not a number", "abc", 1);
        row("empty", "", 1);
    }
    void draw_width() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QCOMPARE(plotter::drawWidthFromText(text), width);
    }

    void decimal_pattern_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        row("2", "2", "0.00");
        row("5", "5", "0.00000");
        row("0", "0", "0.");
        row("negative", "-3", "0.");
        row("halves to even", "2.5", "0.00");
    }
    void decimal_pattern() {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QCOMPARE(plotter::decimalPatternFromText(text), pattern);
    }
    void decimal_pattern_fails_on_what_is_not_a_number() {
        for (const char *text : {"", "abc", "99999"})
            QVERIFY_THROWS_EXCEPTION(ui::Failure, plotter::decimalPatternFromText(text));
    }

    void round_value_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<double>("rounded");
        row("pi", std::numbers::pi, "0.00", 3.14);
        row("negative", -1.5708, "0.00", -1.57);
        row("tiny negative is zero", -0.001, "0.00", 0.0);
        row("no decimals", 2.7, "0.", 3.0);
        row("four decimals", std::sqrt(2.0), "0.0000", 1.4142);
        row("large", 1e20, "0.00", 1e20);
    }
    void round_value() {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(double, rounded);
        QCOMPARE(plotter::roundToPattern(value, pattern), rounded);
        QVERIFY(!std::signbit(plotter::roundToPattern(-0.001, "0.00")));
    }

    void engine_messages_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        row("-1", -1, "計算式に誤りがあります");
        row("-2", -2, "ゼロによる除算を行いました");
        row("-3", -3, "括弧に関するエラー");
        row("-4", -4, "メモリ表現の誤り");
        row("-5", -5, "メモリ確保に失敗しました");
        row("-6", -6, "数値が多すぎます");
        row("-7", -7, "指数部が不当です");
        row("-8", -8, "関数の引数に問題があります");
        row("-9", -9, "不正な関数呼び出し");
        row("-10", -10, "オーバーフローしました");
        row("-11", -11, "数値が長すぎます");
        row("0", 0, "");
        row("-12", -12, "");
        row("positive", 3, "");
        row("a code beyond 16 bits", -65537, "");
    }
    void engine_messages() {
        QFETCH(int, code);
        QFETCH(QString, message);
        QCOMPARE(plotter::engineMessage(code), message);
        QCOMPARE(plotter::ErrorMessage(0, code), QStringLiteral("関数1 -> ") + message);
        QCOMPARE(plotter::ErrorMessage(3, code), QStringLiteral("関数4 -> ") + message);
    }

    void label_texts_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("pi");
        row("1", 1.0, " 1 ", "π");
        row("-1", -1.0, "-1 ", "-π");
        row("2", 2.0, " 2 ", "2π");
        row("-3", -3.0, "-3 ", "-3π");
        row("0", 0.0, " 0 ", "0π");
        row("-0", -0.0, " 0 ", "0π");
        row("3.14", 3.14, " 3.14 ", "3.14π");
        row("large", 1e20, " 1E+20 ", "1E+20π");
    }
    void label_texts() {
        QFETCH(double, value);
        QFETCH(QString, number);
        QFETCH(QString, pi);
        QCOMPARE(plotter::numberLabel(value), number);
        QCOMPARE(plotter::piLabel(value), pi);
    }

    void combo_texts() {
        QCOMPARE(plotter::axisLabelsFromText("なし"), plotter::AxisLabels::None);
        QCOMPARE(plotter::axisLabelsFromText("数値"), plotter::AxisLabels::Numbers);
        QCOMPARE(plotter::axisLabelsFromText("π,2π,･･･"), plotter::AxisLabels::MultiplesOfPi);
        QCOMPARE(plotter::axisLabelsFromText("数値 "), plotter::AxisLabels::None);
        // Each item of either combo reads back as its own choice.
        const QStringList ticks = plotter::tickLabelItems();
        const QStringList crossings = plotter::crossingLabelItems();
        QCOMPARE(ticks.size(), 3);
        QCOMPARE(crossings, ticks.mid(1));
        for (int i = 0; i < ticks.size(); ++i)
            QCOMPARE(plotter::axisLabelsFromText(ticks[i]), plotter::AxisLabels(i));
    }
};

QTEST_GUILESS_MAIN(SettingsReaders)
#include "test_settings_readers.moc"
