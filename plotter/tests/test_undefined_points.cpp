// SPDX-License-Identifier: MIT
// "定義されない点を飛ばす": samples where an expression has no value break
// its curve instead of ending the run; off, the first one ends it.
#include "plotter_fixture.h"

#include "data_rows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>

using namespace fixture;
using ui::DrawOp;

namespace {

// The columns that the segments of one colour touch.
struct Span {
    double first = qInf(), last = -qInf();
    int touchingGap = 0;  // segments with a point strictly inside the gap
};

Span spanOf(const ui::Surface &surface, const QColor &color, double gapFrom, double gapTo) {
    Span span;
    for (const DrawOp &op : surface.ops()) {
        if (op.kind != DrawOp::Line || op.color != color)
            continue;
        const double left = std::min(op.from.x(), op.to.x());
        const double right = std::max(op.from.x(), op.to.x());
        span.first = std::min(span.first, left);
        span.last = std::max(span.last, right);
        if (right > gapFrom && left < gapTo)
            ++span.touchingGap;
    }
    return span;
}

}  // namespace

class UndefinedPoints : public PlotterFixture {
    Q_OBJECT

    QAction *skip() const {
        return control<QMenu>(window, "Picture1Menu")->findChild<QAction *>("SkipUndefined");
    }

private slots:
    void failing_samples_break_the_curve_data() {
        QTest::addColumn<QString>("expression");
        // Samples i lie at x = (i - 250) / 50; the engine fails strictly
        // between the gap's ends.
        QTest::addColumn<double>("gapFrom");
        QTest::addColumn<double>("gapTo");
        row("ln(x): x <= 0", "ln(x)", -1.0, 251.0);
        row("sqrt(x): x < 0", "sqrt(x)", -1.0, 250.0);
        row("1/x: x = 0", "1/x", 249.0, 251.0);
        row("sqrt(x*x-1): |x| < 1", "sqrt(x*x-1)", 200.0, 300.0);
        row("tan(x): no sample fails", "tan(x)", 0.0, 0.0);
    }

    void failing_samples_break_the_curve() {
        QFETCH(QString, expression);
        QFETCH(double, gapFrom);
        QFETCH(double, gapTo);
        only(expression);
        skip()->setChecked(true);
        surface->clearOps();
        window->Command1_Click();
        QVERIFY(messages->messages.empty());
        QVERIFY(window->PlotDone);
        QCOMPARE(window->FuncNo, int16_t(4));
        const Span span = spanOf(*surface, blue, gapFrom, gapTo);
        QCOMPARE(span.touchingGap, 0);
        // The curve runs up to the gap and resumes right after it.
        if (gapFrom > 0)
            QVERIFY(span.first < gapFrom);
        QVERIFY(span.last > gapTo);
        QVERIFY(pixelsOf(rendered(surface), blue) > 100);
    }

    void where_every_sample_succeeds_both_modes_draw_the_same_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("originX");  // puts every sample where it succeeds
        row("ln(x), the origin left of the surface", "ln(x)", "-260");
        row("sqrt(x)", "sqrt(x)", "-250");
        row("1/x", "1/x", "-300");
        row("tan(x)", "tan(x)", "0");
    }

    void where_every_sample_succeeds_both_modes_draw_the_same() {
        QFETCH(QString, expression);
        QFETCH(QString, originX);
        only(expression);
        control<QLineEdit>(window, "editmx")->setText(originX);
        window->Command1_Click();
        QVERIFY(messages->messages.empty());
        const QImage plain = rendered(surface);
        const std::vector<DrawOp> plainOps = surface->pictureOps();
        skip()->trigger();  // checks it and redraws
        QVERIFY(skip()->isChecked());
        QVERIFY(messages->messages.empty());
        QCOMPARE(rendered(surface), plain);
        QCOMPARE(surface->pictureOps().size(), plainOps.size());
    }

    void unchecked_the_first_failing_sample_ends_the_run() {
        QVERIFY(!skip()->isChecked());
        only("ln(x)");
        window->Command1_Click();
        QCOMPARE(messages->messages.size(), std::size_t(1));
        QCOMPARE(messages->messages[0].text, QStringLiteral("関数1 -> 不正な関数呼び出し"));
        QCOMPARE(messages->messages[0].title, QStringLiteral("ｸﾞﾗﾌ"));
        QVERIFY(!window->PlotDone);
        QVERIFY(onlyWhite(rendered(surface)));
    }

    void a_wrong_text_is_no_undefined_point_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("message");
        row("syntax", "2*x+", "関数1 -> 計算式に誤りがあります");
        row("parenthesis", "(x", "関数1 -> 括弧に関するエラー");
        row("arguments", "sin(x", "関数1 -> 関数の引数に問題があります");
        row("memory", "[AB]*x", "関数1 -> メモリ表現の誤り");
        row("exponent", "x*1e-400", "関数1 -> 指数部が不当です");
        row("too long", "x*1234567890123456789012345678901234567890", "関数1 -> 数値が長すぎます");
    }

    void a_wrong_text_is_no_undefined_point() {
        // It fails at every x: skipping it would hide the mistake.
        QFETCH(QString, expression);
        QFETCH(QString, message);
        only(expression);
        skip()->setChecked(true);
        window->Command1_Click();
        QCOMPARE(messages->messages.size(), std::size_t(1));
        QCOMPARE(messages->messages[0].text, message);
        QVERIFY(!window->PlotDone);
    }

    void ticks_stand_where_the_curve_is_undefined() {
        only("ln(x)");
        control<QCheckBox>(window, "XChk")->setChecked(true);
        control<QCheckBox>(window, "YChk")->setChecked(true);
        auto *ticks = control<QComboBox>(window, "MemoriCmb");
        ticks->setCurrentIndex(ticks->findText(QStringLiteral("数値")));
        skip()->setChecked(true);
        surface->clearOps();
        window->Command1_Click();
        QVERIFY(messages->messages.empty());
        std::vector<std::pair<QString, int>> labels;
        for (const Printed &label : prints(*surface))
            labels.emplace_back(label.text, label.text == " 1 " ? qRound(label.x)
                                                                : centreColumn(*surface, label));
        // Every integer from -4 to 4 but 0 under the axis, whether ln is defined there or not...
        for (int k = -4; k <= 4; ++k) {
            if (k == 0 || k == 1)
                continue;  // ln(1) = 0: the crossing's label stands at x = 1
            const QString text =
                k < 0 ? QString::number(k) + u' ' : u' ' + QString::number(k) + u' ';
            QVERIFY2(std::count(labels.begin(), labels.end(), std::make_pair(text, 250 + 50 * k)) ==
                         1,
                     qPrintable(text));
        }
        // ...and the crossing of ln(x) with the x axis, but nothing on the
        // vertical axis, where ln is undefined.
        QVERIFY(std::count(labels.begin(), labels.end(),
                           std::make_pair(QStringLiteral(" 1 "), 300)) == 1);
        QCOMPARE(std::count_if(labels.begin(), labels.end(),
                               [](const auto &label) { return label.second == 250; }),
                 0);
    }

    void every_sample_undefined_leaves_the_axes() {
        only("ln(-1-x*x)");
        control<QLineEdit>(window, "editcalc2")->setText("2*cos(x)");
        skip()->setChecked(true);
        surface->clearOps();
        window->Command1_Click();
        QVERIFY(messages->messages.empty());
        QVERIFY(window->PlotDone);
        QCOMPARE(opsOf(*surface, DrawOp::Line, blue), 0);
        QVERIFY(opsOf(*surface, DrawOp::Line, orange) > 0);  // the run went on
        QCOMPARE(opsOf(*surface, DrawOp::Line, Qt::black), 2);
    }

    void the_run_checks_keep_their_messages() {
        skip()->setChecked(true);
        control<QLineEdit>(window, "editmag")->setText("-3");
        window->Command1_Click();
        QCOMPARE(messages->messages.size(), std::size_t(1));
        QCOMPARE(messages->messages[0].text, QStringLiteral("倍率は正の数値を入力してください"));
        control<QLineEdit>(window, "editmag")->setText("50");
        control<QLineEdit>(window, "editmy")->setText("1/0");
        window->Command1_Click();
        QCOMPARE(messages->messages.size(), std::size_t(2));
        QCOMPARE(messages->messages[1].title, QStringLiteral("y移動"));
    }
};

QTEST_MAIN(UndefinedPoints)
#include "test_undefined_points.moc"
