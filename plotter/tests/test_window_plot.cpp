// SPDX-License-Identifier: MIT
// The plot routine driven through the window: what the "描画" button, the
// setting boxes and the expression boxes lead to on the surface and in
// message boxes.
#include "plotter_fixture.h"

#include "data_rows.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

using namespace fixture;
using ui::DrawOp;

namespace {

// The surface is 500 x 400 pixels: the origin is at column 250, row 200.
constexpr int ox = 250, oy = 200;

}  // namespace

class WindowPlot : public PlotterFixture {
    Q_OBJECT

    void setExpressions(const QStringList &texts) {
        for (int i = 0; i < 4; ++i)
            box(window, qPrintable(QStringLiteral("editcalc%1").arg(i)))->setText(texts.value(i));
    }
    // Replaces a box's text as typing would, one change event per key.
    void type(QLineEdit *edit, const QString &text) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

private slots:
    void start_up_draws_three_curves_through_centred_axes() {
        const QImage image = rendered(surface);
        QCOMPARE(curveColorsIn(image), (std::set<QRgb>{blue.rgb(), red.rgb(), orange.rgb()}));
        QVERIFY(messages->messages.empty());
        QVERIFY(window->PlotDone);
        QCOMPARE(window->FuncNo, 4);
        // Dotted axes: every other pixel of the row and column through the origin.
        int axisRow = 0, axisColumn = 0;
        for (int x = 0; x < surfaceWidth; ++x)
            axisRow += image.pixel(x, oy) == qRgb(0, 0, 0);
        for (int y = 0; y < surfaceHeight; ++y)
            axisColumn += image.pixel(ox, y) == qRgb(0, 0, 0);
        QVERIFY2(axisRow > surfaceWidth / 3, qPrintable(QString::number(axisRow)));
        QVERIFY2(axisColumn > surfaceHeight / 3, qPrintable(QString::number(axisColumn)));
        QCOMPARE(image.pixel(ox + 1, oy - 10), qRgb(255, 255, 255));
        // 2*x+1 meets the vertical axis one unit (50 pixels) above the origin,
        // sin(x) at the origin and 2*cos(x) two units above.
        QCOMPARE(QColor(image.pixel(ox, oy - 50)), blue);
        QCOMPARE(QColor(image.pixel(ox, oy)), red);
        QCOMPARE(QColor(image.pixel(ox, oy - 100)), orange);
    }

    void empty_boxes_are_skipped_wherever_they_stand() {
        setExpressions({"", "", "2*cos(x)", ""});
        pressDraw(window);
        QCOMPARE(curveColorsIn(rendered(surface)), std::set<QRgb>{orange.rgb()});
        QVERIFY(window->PlotDone);
        setExpressions({"", "", "", "x"});
        pressDraw(window);
        QCOMPARE(curveColorsIn(rendered(surface)), std::set<QRgb>{magenta.rgb()});
        QCOMPARE(QColor(rendered(surface).pixel(ox + 50, oy - 50)), magenta);
    }

    void engine_failures_name_the_expression_and_clear_the_surface_data() {
        QTest::addColumn<QStringList>("expressions");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<QRgb>>("colorsAtMessage");
        // The left half of 1/x was drawn before the sample at x = 0.
        row("division by zero at x = 0", QStringList{"1/x"}, "関数1 -> ゼロによる除算を行いました",
            QList<QRgb>{blue.rgb()});
        row("syntax error after two good boxes", QStringList{"2*x+1", "sin(x)", "2*"},
            "関数3 -> 計算式に誤りがあります", QList<QRgb>{red.rgb(), blue.rgb()});
        row("a register's name of two letters", QStringList{"", "[AB]+x"},
            "関数2 -> メモリ表現の誤り", QList<QRgb>{});
        row("unbalanced parenthesis", QStringList{"", "", "", "(x"}, "関数4 -> 括弧に関するエラー",
            QList<QRgb>{});
        row("text outside the engine's language", QStringList{"sin(ξ)"},
            "関数1 -> 計算式に誤りがあります", QList<QRgb>{});
        row("Latin-1 letter", QStringList{"2*é"}, "関数1 -> 計算式に誤りがあります", QList<QRgb>{});
        row("embedded NUL", QStringList{QStringLiteral("x") + QChar(0) + "+"},
            "関数1 -> 計算式に誤りがあります", QList<QRgb>{});
    }

    void engine_failures_name_the_expression_and_clear_the_surface() {
        QFETCH(QStringList, expressions);
        QFETCH(QString, message);
        QFETCH(QList<QRgb>, colorsAtMessage);
        setExpressions(expressions);
        messages.reset();
        Snapshots snapshots(surface);
        pressDraw(window);
        QCOMPARE(snapshots.messages.size(), std::size_t(1));
        QCOMPARE(snapshots.messages[0].text, message);
        QCOMPARE(snapshots.messages[0].title, QStringLiteral("ｸﾞﾗﾌ"));
        QCOMPARE(snapshots.messages[0].icon, ui::MessageIcon::Error);
        // The curves before the failing one were on the surface when the
        // message showed; afterwards the surface is empty.
        const std::set<QRgb> expected(colorsAtMessage.begin(), colorsAtMessage.end());
        QCOMPARE(snapshots.colorsAtMessage[0], expected);
        QVERIFY(onlyWhite(rendered(surface)));
        QVERIFY(!window->PlotDone);
        QCOMPARE(window->FuncNo, expressions.size() - 1);
    }

    void last_sample_is_kept_between_runs_data() {
        QTest::addColumn<QStringList>("expressions");
        QTest::addColumn<double>("curX");
        QTest::addColumn<double>("curY");
        QTest::addColumn<int>("funcNo");
        // The start-up plot ended at x = 4.98 on 2*cos(x), the last box filled.
        const double startX = 249.0 / 50, startY = 2 * std::cos(startX);
        row("every box empty", QStringList{}, startX, startY, 4);
        row("first sample fails", QStringList{"ln(x)"}, startX, startY, 0);
        row("fails at x = 0", QStringList{"1/x"}, -0.02, -50.0, 0);
        row("second box fails at once", QStringList{"3*x", "ln(x)"}, startX, 3 * startX, 1);
        row("complete", QStringList{"", "", "", "x^2"}, startX, startX * startX, 4);
    }

    void last_sample_is_kept_between_runs() {
        QFETCH(QStringList, expressions);
        QFETCH(double, curX);
        QFETCH(double, curY);
        QFETCH(int, funcNo);
        setExpressions(expressions);
        pressDraw(window);
        QCOMPARE(window->CurX, curX);
        QCOMPARE(window->CurY, curY);
        QCOMPARE(window->FuncNo, funcNo);
        QCOMPARE(window->PlotDone, funcNo == 4);
    }

    void variable_y_reads_zero() {
        setExpressions({"y+1"});
        pressDraw(window);
        QVERIFY(messages->messages.empty());
        const QImage image = rendered(surface);
        for (int x : {0, 100, 499})
            QCOMPARE(QColor(image.pixel(x, oy - 50)), blue);
    }

    void numeric_boxes_ignore_what_is_not_a_positive_number_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        // The magnification box reads its text as the engine does, so 2*3
        // is a number there and 2e3 is not; the other two read plain numbers.
        for (const char *name : {"editmag", "DrawWidthTxt", "Xeditmag"}) {
            for (const char *text : {"0", "-5", "", "abc", "2*3", "2e3"}) {
                const bool engine = QByteArray(name) == "editmag";
                if (engine ? QByteArray(text) == "2*3" : QByteArray(text) == "2e3")
                    continue;
                row(QStringLiteral("%1 %2").arg(name, text), QString::fromLatin1(name),
                    QString::fromLatin1(text));
            }
        }
    }

    void numeric_boxes_ignore_what_is_not_a_positive_number() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        auto *edit = control<QLineEdit>(window, box);
        edit->setText(text);
        surface->clearOps();
        edit->setText(text + " ");  // one more change event with the same number
        QCOMPARE(opsOf(*surface, DrawOp::Cls), 0);
        QVERIFY(messages->messages.empty());
        // The box says why: a red frame and the reason as its tooltip.
        QVERIFY(edit->property("unusable").toBool());
        QVERIFY(!edit->toolTip().isEmpty());
        QVERIFY(edit->toolTip() != QStringLiteral("倍率を入力します"));
    }

    void magnification_is_checked_when_drawing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        row("zero", "0", "倍率は正の数値を入力してください");
        row("negative", "-5", "倍率は正の数値を入力してください");
        row("negative expression", "1-4", "倍率は正の数値を入力してください");
        row("empty", "", "倍率を入力してください");
        row("rejected by the engine", "2*", "計算式に誤りがあります");
        row("overflow", "10^400", "オーバーフローしました");
    }

    void magnification_is_checked_when_drawing() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *magnification = box(window, "editmag");
        type(magnification, text);
        QVERIFY(messages->messages.empty());  // typing shows nothing
        box(window, "editcalc1")->setFocus();
        pressDraw(window);
        QCOMPARE(messages->messages.size(), std::size_t(1));
        QCOMPARE(messages->messages[0].text, message);
        QCOMPARE(messages->messages[0].title, QStringLiteral("倍率"));
        QCOMPARE(messages->messages[0].icon, ui::MessageIcon::Error);
        QVERIFY(onlyWhite(rendered(surface)));
        QVERIFY(!window->PlotDone);
        QVERIFY(magnification->hasFocus());
    }

    // Typing shows no message box: what the engine refuses marks the box and
    // leaves the last good picture, whatever else changes meanwhile; the
    // message comes when the user asks for a plot, once.
    void typing_marks_the_box_and_keeps_the_picture() {
        auto *magnification = box(window, "editmag");
        auto *width = box(window, "DrawWidthTxt");
        type(magnification, "2e3");
        QVERIFY(messages->messages.empty());
        QVERIFY(magnification->property("unusable").toBool());
        QCOMPARE(magnification->toolTip(), QStringLiteral("計算式に誤りがあります"));
        // The picture of "2", typed on the way, stays: its orange curve 2*cos
        // at 2 pixels per unit crosses the vertical axis 4 pixels above the origin.
        const QImage kept = rendered(surface);
        QCOMPARE(QColor(kept.pixel(ox, oy - 4)), orange);
        surface->clearOps();
        type(width, "3");
        QCOMPARE(opsOf(*surface, DrawOp::Cls), 0);
        QVERIFY(messages->messages.empty());
        QCOMPARE(rendered(surface), kept);
        // The red frame is on the screen.
        const QImage frame = magnification->grab().toImage();
        QCOMPARE(QColor(frame.pixel(0, frame.height() / 2)), QColor(220, 0, 0));
        // Return asks for the plot: the message, once.
        magnification->setFocus();
        QTest::keyClick(magnification, Qt::Key_Return);
        QCOMPARE(messages->messages.size(), std::size_t(1));
        QCOMPARE(messages->messages[0].text, QStringLiteral("計算式に誤りがあります"));
        QCOMPARE(messages->messages[0].title, QStringLiteral("倍率"));
        // A good value takes the mark away and draws with the new width.
        type(magnification, "50");
        QCOMPARE(messages->messages.size(), std::size_t(1));
        QVERIFY(!magnification->property("unusable").toBool());
        QCOMPARE(magnification->toolTip(), QStringLiteral("倍率を入力します"));
        QVERIFY(window->PlotDone);
        QCOMPARE(opsOf(*surface, DrawOp::Line, blue) > 0, true);
    }

    // An expression that fails in a redraw a change started marks its box
    // instead of showing the message; the button shows it.
    void a_change_redraw_marks_the_failing_expression() {
        box(window, "editcalc0")->setText("1/x");
        type(box(window, "DrawWidthTxt"), "2");
        QVERIFY(messages->messages.empty());
        auto *expression = box(window, "editcalc0");
        QVERIFY(expression->property("unusable").toBool());
        QCOMPARE(expression->toolTip(), QStringLiteral("関数1 -> ゼロによる除算を行いました"));
        pressDraw(window);
        QCOMPARE(messages->messages.size(), std::size_t(1));
        QCOMPARE(messages->messages[0].title, QStringLiteral("ｸﾞﾗﾌ"));
        expression->setText("x");
        pressDraw(window);
        QVERIFY(!expression->property("unusable").toBool());
        QCOMPARE(expression->toolTip(), QStringLiteral("xを使った計算式を入力します"));
    }

    void magnification_may_be_any_expression() {
        // The box's change reads it as the engine does, and redraws at once.
        surface->clearOps();
        box(window, "editmag")->setText("2^5*3+4");  // 100 pixels per unit
        QCOMPARE(opsOf(*surface, DrawOp::Cls), 1);
        QVERIFY(messages->messages.empty());
        QCOMPARE(QColor(rendered(surface).pixel(ox, oy - 100)), blue);
        QCOMPARE(QColor(rendered(surface).pixel(ox, 0)), orange);
    }

    void origin_boxes_are_checked_when_drawing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        row("x empty", "editmx", "", "x移動を入力してください");
        row("y empty", "editmy", "", "y移動を入力してください");
        row("x wrong", "editmx", "3+", "計算式に誤りがあります");
        row("y divides by zero", "editmy", "1/0", "ゼロによる除算を行いました");
        // The engine would read the head "1" alone and move the origin.
        row("x with an embedded NUL", "editmx", QStringLiteral("1") + QChar(0) + "+",
            "計算式に誤りがあります");
    }

    void origin_boxes_are_checked_when_drawing() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, message);
        control<QLineEdit>(window, name)->setText(text);
        pressDraw(window);
        QCOMPARE(messages->messages.size(), std::size_t(1));
        QCOMPARE(messages->messages[0].text, message);
        QCOMPARE(messages->messages[0].title,
                 name == "editmx" ? QStringLiteral("x移動") : QStringLiteral("y移動"));
        QVERIFY(onlyWhite(rendered(surface)));
    }

    void origin_offsets_move_the_axes() {
        box(window, "editmx")->setText("-40");
        box(window, "editmy")->setText("30");
        pressDraw(window);
        surface->clearOps();
        pressDraw(window);
        const auto &ops = surface->ops();
        const auto axis = std::find_if(ops.begin(), ops.end(), [](const DrawOp &op) {
            return op.kind == DrawOp::Line && op.style == ui::PenStyle::Dot;
        });
        QVERIFY(axis != ops.end());
        QCOMPARE(axis->from, QPointF(0, oy + 30));
        QCOMPARE(axis->to, QPointF(surfaceWidth - 1, oy + 30));
        QCOMPARE((axis + 1)->from, QPointF(ox - 40, 0));
        QCOMPARE((axis + 1)->to, QPointF(ox - 40, surfaceHeight - 1));
        QCOMPARE(QColor(rendered(surface).pixel(ox - 40, oy + 30 - 50)), blue);
    }

    void horizontal_stretch() {
        const QImage normal = rendered(surface);
        box(window, "Xeditmag")->setText("1");  // 1 % or less is no stretch at all
        QCOMPARE(rendered(surface), normal);

        surface->clearOps();
        // 2 %: 50 sample points per pixel, of which every 25th is evaluated
        // (two per pixel column), counted from the origin's.
        box(window, "Xeditmag")->setText("2");
        const int samples = qRound((surfaceWidth - 1) / 0.02) / 25;
        QCOMPARE(opsOf(*surface, DrawOp::Line, red), samples);
        QCOMPARE(QColor(rendered(surface).pixel(ox, oy - 50)), blue);
        setExpressions({"", "sin(x)"});
        pressDraw(window);
        // sin(x) has its first maximum pi/2 units right of the origin: 50 * 0.02 * pi/2 pixels.
        const QImage stretched = rendered(surface);
        QVERIFY(QColor(stretched.pixel(ox + 1, oy - 50)) == red ||
                QColor(stretched.pixel(ox + 2, oy - 50)) == red);
        QCOMPARE(QColor(stretched.pixel(ox + 4, oy - 50)), QColor(Qt::white));
    }

    void line_width_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        row("3", "3", 3);
        row("2.5 rounds to even", "2.5", 2);
        row("0.4 rounds to 0, drawn 1 wide", "0.4", 1);
        row("100 is the widest", "100", 100);
        row("250 is held to 100", "250", 100);
    }

    void line_width() {
        QFETCH(QString, text);
        QFETCH(int, width);
        surface->clearOps();
        box(window, "DrawWidthTxt")->setText(text);
        QVERIFY(opsOf(*surface, DrawOp::Line, blue) > 0);
        for (const DrawOp &op : surface->ops()) {
            if (op.kind != DrawOp::Line)
                continue;
            QCOMPARE(op.width, op.style == ui::PenStyle::Dot ? 1 : width);
        }
    }

    void decimals_box_redraws_and_rounds_labels() {
        window->findChild<QCheckBox *>("XChk")->click();
        surface->clearOps();
        setExpressions({"", "sqrt(2)+x"});
        box(window, "SyouSutenTxt")->setText("4");
        auto printed = prints(*surface);
        QCOMPARE(printed.size(), std::size_t(1));
        QCOMPARE(printed[0].text, QStringLiteral(" 1.4142 "));
        surface->clearOps();
        box(window, "SyouSutenTxt")->setText("not a number");  // ignored silently
        QCOMPARE(opsOf(*surface, DrawOp::Cls), 0);
        pressDraw(window);  // the failure ends the redraw without a message
        QVERIFY(messages->messages.empty());
        QVERIFY(!window->PlotDone);
    }

    void missing_engine_is_reported_and_the_program_goes_on() {
        plotter::Sample4 orphan(QStringLiteral("NoSuchEngine"));
        orphan.resize(clientFor(&orphan, 200, 100));
        orphan.show();
        QVERIFY(QTest::qWaitForWindowExposed(&orphan));
        QVERIFY(!messages->messages.empty());
        messages->messages.clear();
        for (int attempt = 0; attempt < 2; ++attempt) {
            orphan.Command1_Click();
            QCOMPARE(messages->messages.size(), std::size_t(attempt + 1));
            const ui::Message &shown = messages->messages.back();
            QVERIFY2(shown.text.startsWith(QStringLiteral("NoSuchEngine を読み込めません: ")),
                     qPrintable(shown.text));
            QVERIFY(shown.text.size() > QStringLiteral("NoSuchEngine を読み込めません: ").size());
            QCOMPARE(shown.title, QStringLiteral("ｸﾞﾗﾌ"));
            QVERIFY(!orphan.PlotDone);
        }
    }
};

QTEST_MAIN(WindowPlot)
#include "test_window_plot.moc"
