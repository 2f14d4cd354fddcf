// SPDX-License-Identifier: MIT
// A run that takes long lets the window answer: the surface paints, a thin
// bar shows the progress, and a newer request, a change of a box, a resize or
// Esc stops it. Its picture is that of a run in one piece.
#include "plotter_fixture.h"

#include "data_rows.h"

#include "plotter/surface_overlay.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

using namespace fixture;
using ui::DrawOp;

namespace {

// A brace list of 341 chi-square tails, each at its own count near 9,000, so
// that every one runs its whole finite sum (no cache or memo of the engine
// can answer it): about 10 ms per sample.
QString slowText() {
    QStringList terms{QStringLiteral("{+")};
    for (int k = 9000; k < 9341; ++k)
        terms << QStringLiteral("dcu(%1,9000+x)").arg(k);
    return terms.join(u',') + QStringLiteral("}");
}

int linesOf(const ui::Surface &surface, const QColor &color) {
    return opsOf(surface, DrawOp::Line, color);
}

}  // namespace

class LongRuns : public PlotterFixture {
    Q_OBJECT

private slots:
    void the_slow_text_has_a_value_everywhere() {
        // Else the runs below would stop on an error, not be cancelled.
        plotter::EngineBinding engine;
        QVERIFY(engine.bind());
        const QByteArray text = slowText().toLatin1();
        for (double x : {-5.0, 0.0, 5.0}) {
            double value = 0;
            QCOMPARE(engine.evaluate(text, x, &value), 0);
            QVERIFY(value > 0 && value < 341);
        }
    }

    void a_new_request_stops_a_slow_run() {
        only(slowText(), 2);  // orange, if it ever got drawn
        QSignalSpy cancelled(window, &plotter::Sample4::runCancelled);
        std::optional<double> progress;
        bool answered = false;
        QTimer::singleShot(250, window, [&] {
            // The window answers during the run: this timer fires, the bar
            // shows, and typing reaches a box.
            progress = overlay()->progress();
            answered = !window->PlotDone;
            QTest::keyClicks(box(window, "editcalc1"), QStringLiteral("x"));
            box(window, "editcalc2")->clear();
        });
        surface->clearOps();
        window->Command1_Click();
        QVERIFY(answered);
        QVERIFY(progress);
        QVERIFY(*progress > 0 && *progress < 1);
        QCOMPARE(cancelled.count(), 1);
        // The slow curve was never drawn; the new texts' run went to its end.
        QCOMPARE(linesOf(*surface, orange), 0);
        QVERIFY(linesOf(*surface, red) > 0);
        QVERIFY(window->PlotDone);
        QVERIFY(!overlay()->progress());
        QCOMPARE(box(window, "editcalc1")->text(), QStringLiteral("x"));
        QVERIFY(messages->messages.empty());
    }

    void the_draw_button_a_resize_and_a_moved_origin_stop_it_data() {
        QTest::addColumn<int>("how");
        row("draw button", 0);
        row("resize", 1);
        row("arrow key", 2);
    }
    void the_draw_button_a_resize_and_a_moved_origin_stop_it() {
        QFETCH(int, how);
        only(slowText(), 2);
        surface->setFocus();
        QSignalSpy cancelled(window, &plotter::Sample4::runCancelled);
        int calls = 0;
        QTimer::singleShot(200, window, [&] {
            ++calls;
            // Leave a fast text for the run that follows, without asking for it.
            box(window, "editcalc2")->blockSignals(true);
            box(window, "editcalc2")->setText(QStringLiteral("x/2"));
            box(window, "editcalc2")->blockSignals(false);
            if (how == 0)
                pressDraw(window);
            else if (how == 1)
                window->resize(window->width() + 40, window->height());
            else
                QTest::keyClick(surface, Qt::Key_Right);
        });
        surface->clearOps();
        window->Command1_Click();
        QCOMPARE(calls, 1);
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(window->PlotDone);
        QCOMPARE(surface->width(), how == 1 ? surfaceWidth + 40 : surfaceWidth);
        // The picture shown is that of the origin in the boxes.
        const double ox = (surface->width() / 2.0) + (how == 2 ? 10 : 0);
        bool axisThere = false;
        for (const DrawOp &op : surface->ops())
            if (op.kind == DrawOp::Line && op.style == ui::PenStyle::Dot &&
                op.from.x() == op.to.x())
                axisThere = op.from.x() == ox;
        QVERIFY(axisThere);
    }

    void escape_stops_it_and_starts_nothing() {
        only(slowText());
        QSignalSpy cancelled(window, &plotter::Sample4::runCancelled);
        QTimer::singleShot(200, window,
                           [&] { QTest::keyClick(box(window, "editmag"), Qt::Key_Escape); });
        surface->clearOps();
        window->Command1_Click();
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(!window->PlotDone);
        QCOMPARE(opsOf(*surface, DrawOp::Cls), 1);  // no run after it
        QCOMPARE(linesOf(*surface, blue), 0);
        QVERIFY(!overlay()->progress());
        QVERIFY(messages->messages.empty());
        // The next request plots again, from scratch.
        only(QStringLiteral("x"));
        pressDraw(window);
        QVERIFY(window->PlotDone);
    }

    void a_run_in_slices_draws_what_a_run_in_one_piece_draws_data() {
        QTest::addColumn<QStringList>("expressions");
        QTest::addColumn<bool>("labels");
        row("the initial curves", QStringList{"2*x+1", "sin(x)", "2*cos(x)", ""}, false);
        row("with every label", QStringList{"x*x-2", "sin(x)", "1/(x-0.5)", "tan(x)"}, true);
    }
    void a_run_in_slices_draws_what_a_run_in_one_piece_draws() {
        QFETCH(QStringList, expressions);
        QFETCH(bool, labels);
        auto *menu = control<QMenu>(window, "Picture1Menu");
        menu->findChild<QAction *>("SkipUndefined")->setChecked(true);
        menu->findChild<QAction *>("ShowGrid")->setChecked(true);
        menu->findChild<QAction *>("VerticalScale")->setChecked(true);
        menu->findChild<QAction *>("ShowLegend")->setChecked(true);
        if (labels) {
            control<QCheckBox>(window, "XChk")->setChecked(true);
            control<QCheckBox>(window, "YChk")->setChecked(true);
            control<QComboBox>(window, "MemoriCmb")->setCurrentIndex(1);
        }
        for (int i = 0; i < 4; ++i)
            box(window, qPrintable(QStringLiteral("editcalc%1").arg(i)))->setText(expressions[i]);
        pressDraw(window);
        QVERIFY(window->PlotDone);
        const QImage whole = rendered(surface);
        const std::vector<DrawOp> wholeOps(surface->pictureOps());

        // Events after every engine call, from the first one.
        window->runPatience = 0;
        window->runSlice = 0;
        QSignalSpy cancelled(window, &plotter::Sample4::runCancelled);
        pressDraw(window);
        QVERIFY(window->PlotDone);
        QCOMPARE(cancelled.count(), 0);
        QCOMPARE(rendered(surface), whole);
        QCOMPARE(surface->pictureOps().size(), wholeOps.size());
        for (std::size_t i = 0; i < wholeOps.size(); ++i) {
            QCOMPARE(surface->pictureOps()[i].kind, wholeOps[i].kind);
            QCOMPARE(surface->pictureOps()[i].from, wholeOps[i].from);
            QCOMPARE(surface->pictureOps()[i].to, wholeOps[i].to);
            QCOMPARE(surface->pictureOps()[i].text, wholeOps[i].text);
        }
    }

    void requests_during_a_run_make_one_more_run() {
        // However many requests arrive during a run, one run follows it, and
        // runs never nest.
        window->runPatience = 0;
        window->runSlice = 0;
        int requests = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, window, [&] {
            if (requests < 5) {
                ++requests;
                window->Command1_Click();
            }
        });
        ticker.start(0);
        QSignalSpy cancelled(window, &plotter::Sample4::runCancelled);
        surface->clearOps();
        window->Command1_Click();
        ticker.stop();
        QVERIFY(requests > 0);
        QCOMPARE(opsOf(*surface, DrawOp::Cls), cancelled.count() + 1);
        QVERIFY(window->PlotDone);
    }
};

QTEST_MAIN(LongRuns)
#include "test_long_runs.moc"
