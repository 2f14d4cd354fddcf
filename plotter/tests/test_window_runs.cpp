// SPDX-License-Identifier: MIT
// Runs never nest: a redraw asked for while a run or its message box is busy
// only marks the picture stale, and one more run follows when it has ended.
#include "plotter_fixture.h"

#include "plotter/run_gate.h"

#include <QApplication>
#include <QLineEdit>
#include <functional>
#include <stdexcept>

using namespace fixture;

namespace {

// A message sink that counts how many boxes are open at once and can act,
// while a box is open, as the user or the window manager would.
class OpenBoxes : public ui::CapturedMessages {
public:
    std::function<void(std::size_t shown)> whileOpen;
    int open = 0, mostOpen = 0;

    void show(QWidget *parent, const ui::Message &message) override {
        ++open;
        mostOpen = std::max(mostOpen, open);
        ui::CapturedMessages::show(parent, message);
        if (whileOpen)
            whileOpen(messages.size());
        QCoreApplication::processEvents();  // the box's own loop delivers what arrived
        --open;
    }
};

}  // namespace

class WindowRuns : public PlotterFixture {
    Q_OBJECT
    OpenBoxes *boxes = nullptr;  // the fixture's messages

    void resizeSurface(int width, int height) {
        window->resize(clientFor(window, width, height));
        QCoreApplication::processEvents();
    }

    std::unique_ptr<ui::CapturedMessages> captureMessages() override {
        auto sink = std::make_unique<OpenBoxes>();
        boxes = sink.get();
        return sink;
    }
    void windowOpened() override { QVERIFY(boxes->messages.empty()); }

public:
    WindowRuns() : PlotterFixture({.surface = {500, 300}, .recording = false}) {}

private slots:
    // The magnification cleared, then five resizes, four of them while the
    // first box is open (a live resize sends dozens): one box at a time, and
    // the four that came during it make one more run, not four.
    void resizes_during_a_box_make_one_more_run() {
        box(window, "editmag")->setText(QString());
        QVERIFY(boxes->messages.empty());  // the change handler ignores an empty box
        boxes->whileOpen = [&](std::size_t shown) {
            if (shown != 1)
                return;
            for (int step = 1; step <= 4; ++step)
                resizeSurface(500 + 10 * step, 300);
        };
        resizeSurface(520 - 30, 300);
        QCOMPARE(boxes->mostOpen, 1);
        QCOMPARE(boxes->messages.size(), std::size_t(2));
        for (const ui::Message &message : boxes->messages) {
            QCOMPARE(message.text, QStringLiteral("倍率を入力してください"));
            QCOMPARE(message.title, QStringLiteral("倍率"));
        }
        QVERIFY(!window->PlotDone);
        QVERIFY(onlyWhite(rendered(surface)));
    }

    // ln(x+6) fails where x_min < -6. Widened, the run fails and its box
    // opens; narrowed back while the box is open, the picture is only marked
    // stale. When the box closes the failed run clears the surface as it
    // must, and the run that follows draws the whole curve, which stays.
    void a_later_good_run_is_never_wiped() {
        for (const char *name : {"editcalc1", "editcalc2", "editcalc3"})
            box(window, name)->clear();
        box(window, "editcalc0")->setText("ln(x+6)");
        window->Command1_Click();
        QVERIFY(window->PlotDone);
        boxes->whileOpen = [&](std::size_t shown) {
            if (shown == 1)
                resizeSurface(500, 300);  // x from -5 again
        };
        surface->setRecording(true);
        resizeSurface(700, 300);  // x from -7
        QCOMPARE(boxes->mostOpen, 1);
        QCOMPARE(boxes->messages.size(), std::size_t(1));
        QCOMPARE(boxes->messages[0].text, QStringLiteral("関数1 -> 不正な関数呼び出し"));
        QVERIFY(window->PlotDone);
        QCOMPARE(surface->size(), QSize(500, 300));
        const QImage image = rendered(surface);
        QCOMPARE(curveColorsIn(image), std::set<QRgb>{blue.rgb()});
        QVERIFY(pixelsOf(image, blue) > 300);
        // The failed run's clear came before the good run's curve.
        const auto &ops = surface->ops();
        const auto lastClear = std::find_if(ops.rbegin(), ops.rend(), [](const ui::DrawOp &op) {
            return op.kind == ui::DrawOp::Cls;
        });
        QVERIFY(std::any_of(ops.rbegin(), lastClear, [](const ui::DrawOp &op) {
            return op.kind == ui::DrawOp::Line && op.color == blue;
        }));
    }

    // Without a box nothing waits: each request is a run of its own.
    void requests_after_a_run_run_at_once() {
        surface->setRecording(true);
        for (int i = 0; i < 3; ++i)
            window->Command1_Click();
        QCOMPARE(opsOf(*surface, ui::DrawOp::Cls), 3);
        QVERIFY(boxes->messages.empty());
    }

    // The gate itself: requests during a run make exactly one more run, and
    // a run that fails through leaves the gate open.
    void gate_runs_once_more_for_any_number_of_requests() {
        int runs = 0;
        plotter::RunGate *self = nullptr;
        plotter::RunGate gate([&] {
            ++runs;
            if (runs == 1)
                for (int i = 0; i < 5; ++i)
                    self->request();
            QVERIFY(self->running());
        });
        self = &gate;
        gate.request();
        QCOMPARE(runs, 2);
        QVERIFY(!gate.running());
        QVERIFY(!gate.stale());

        plotter::RunGate failing([] { throw std::runtime_error("failed"); });
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, failing.request());
        QVERIFY(!failing.running());
    }
};

QTEST_MAIN(WindowRuns)
#include "test_window_runs.moc"
