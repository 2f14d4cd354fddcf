// SPDX-License-Identifier: MIT
// One redraw with the three initial expressions on a 1920-pixel-wide surface:
// the whole plot routine, its engine calls alone, and the window's redraw
// with its field checks; and the heaviest labelling a user can ask for, on a
// 1600 x 1200 surface. Run from the program folder, where libQuorvex35.so is.
#include "plotter/parameter_window.h"
#include "plotter/plot_routine.h"
#include "plotter/plotter_window.h"
#include "plotter/settings_readers.h"
#include "ui/message_box.h"
#include "ui/surface.h"

#include "benchmark_main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

constexpr int width = 1920, height = 900;

plotter::PlotSettings initialSettings() {
    plotter::PlotSettings settings;
    settings.view.width = width;
    settings.view.height = height;
    settings.expressions = {"2*x+1", "sin(x)", "2*cos(x)", ""};
    return settings;
}

plotter::EngineBinding &engine() {
    static plotter::EngineBinding binding;
    if (!binding.bind())
        qFatal("%s", qPrintable(binding.failureText()));
    return binding;
}

// One redraw as the window makes it: the surface cleared, then the plot.
plotter::PlotOutcome redraw(const plotter::PlotSettings &settings, ui::Surface &surface) {
    surface.cls();
    const plotter::PlotOutcome outcome = plotter::plotExpressions(settings, surface, engine());
    benchmark::DoNotOptimize(outcome);
    benchmark::DoNotOptimize(surface.picture().constBits());
    return outcome;
}

void BM_PlotRoutine(benchmark::State &state) {
    ui::Surface surface;
    surface.resize(width, height);
    const plotter::PlotSettings settings = initialSettings();
    for (auto _ : state) {
        redraw(settings, surface);
    }
}
BENCHMARK(BM_PlotRoutine)->Unit(benchmark::kMillisecond);

// The same with the widest pen the line-width box allows.
void BM_WidestPenRedraw(benchmark::State &state) {
    ui::Surface surface;
    surface.resize(width, height);
    plotter::PlotSettings settings = initialSettings();
    settings.drawWidth = ui::widestPen;
    for (auto _ : state) {
        redraw(settings, surface);
    }
}
BENCHMARK(BM_WidestPenRedraw)->Unit(benchmark::kMillisecond);

// Four curves squeezed to 1.01 % of their width at magnification 1, with
// number ticks and both kinds of crossing labels: some hundred thousand
// crossings and sample points compete for a few hundred label places.
void BM_LabelHeavyRedraw(benchmark::State &state) {
    constexpr int heavyWidth = 1600, heavyHeight = 1200;
    ui::Surface surface;
    surface.resize(heavyWidth, heavyHeight);
    plotter::PlotSettings settings;
    settings.view.width = heavyWidth;
    settings.view.height = heavyHeight;
    settings.view.mag = 1;
    settings.view.xScale = plotter::xScaleFromText(QStringLiteral("1.01"));
    settings.expressions = {"2*x+1", "sin(x)", "2*cos(x)", "x^2-2"};
    settings.labelVerticalCrossings = true;
    settings.labelHorizontalCrossings = true;
    settings.crossingLabels = plotter::AxisLabels::Numbers;
    settings.tickLabels = plotter::AxisLabels::Numbers;
    for (auto _ : state) {
        const auto outcome = redraw(settings, surface);
        if (outcome.status != plotter::PlotOutcome::Status::Completed) {
            state.SkipWithError("the redraw failed");
            break;
        }
    }
    // How many labels won a place, from one more run with its operations recorded.
    surface.setRecording(true);
    surface.cls();
    plotter::plotExpressions(settings, surface, engine());
    double labels = 0;
    for (const ui::DrawOp &op : surface.ops())
        labels += op.kind == ui::DrawOp::Print;
    state.counters["labels"] = labels;
}
BENCHMARK(BM_LabelHeavyRedraw)->Unit(benchmark::kMillisecond);

void BM_EngineCallsOnly(benchmark::State &state) {
    const plotter::PlotSettings settings = initialSettings();
    for (auto _ : state) {
        double sum = 0;
        for (int f = 0; f < 3; ++f)
            for (int i = 0; i < width; ++i) {
                double value = 0;
                engine().evaluateReadable(settings.expressions[f], (i - width / 2) / 50.0, &value);
                sum += value;
            }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["calls"] = 3 * width;
}
BENCHMARK(BM_EngineCallsOnly)->Unit(benchmark::kMillisecond);

void BM_WindowRedraw(benchmark::State &state) {
    ui::CapturedMessages messages;
    plotter::Sample4 window;
    window.resize(width, height + 169);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        window.Command1_Click();
        benchmark::DoNotOptimize(window.PlotDone);
    }
    if (!window.PlotDone || !messages.messages.empty())
        state.SkipWithError("the redraw failed");
}
BENCHMARK(BM_WindowRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

// One redraw of a family with a register changed since the last one: what a
// slider move costs before it is on the screen.
void BM_RegisterRedraw(benchmark::State &state) {
    ui::Surface surface;
    surface.resize(width, height);
    plotter::PlotSettings settings;
    settings.view.width = width;
    settings.view.height = height;
    settings.expressions = {"[A]*sin([B]*x)+[C]", "", "", ""};
    settings.registers[0] = 1;
    settings.registers[1] = 1;
    settings.registers[2] = 0;
    int step = 0;
    for (auto _ : state) {
        settings.registers[1] = 0.5 + 0.01 * (step++ % 100);
        redraw(settings, surface);
    }
}
BENCHMARK(BM_RegisterRedraw)->Unit(benchmark::kMillisecond);

// The same through the window: the slider of [B] moved one step, with the
// window's field checks and its three other curves.
void BM_SliderRedraw(benchmark::State &state) {
    ui::CapturedMessages messages;
    plotter::Sample4 window;
    window.resize(width, height + 169);
    window.show();
    QCoreApplication::processEvents();
    window.findChild<QLineEdit *>(QStringLiteral("editcalc0"))
        ->setText(QStringLiteral("[A]*sin([B]*x)+[C]"));
    window.Command1_Click();
    auto *slider = window.findChild<QSlider *>(QStringLiteral("sliderB"));
    if (!slider) {
        state.SkipWithError("no slider for [B]");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        slider->setValue(500 + (step++ % 100));
        benchmark::DoNotOptimize(window.PlotDone);
    }
    if (!window.PlotDone || !messages.messages.empty())
        state.SkipWithError("the redraw failed");
}
BENCHMARK(BM_SliderRedraw)->Unit(benchmark::kMillisecond);

// A brace list of 341 chi-square tails, each at its own count near 9,000, so
// that every one runs its whole finite sum (no cache or memo of the engine
// can answer it): about 10 ms per sample.
QString slowText() {
    QStringList terms{QStringLiteral("{+")};
    for (int k = 9000; k < 9341; ++k)
        terms << QStringLiteral("dcu(%1,9000+x)").arg(k);
    return terms.join(u',') + QStringLiteral("}");
}

// From the moment a change of an expression box is due during a slow run
// (a timer 300 ms into it, which fires when the run next lets events
// through) to the end of the run that change asked for: the wait for the
// run's next slice, its cancellation and one redraw of "x". The counters
// give the part after the timer fired and the redraw of "x" alone.
void BM_CancelSlowRun(benchmark::State &state) {
    ui::CapturedMessages messages;
    plotter::Sample4 window;
    window.resize(500, 400 + 169);
    window.show();
    QCoreApplication::processEvents();
    auto *box = window.findChild<QLineEdit *>(QStringLiteral("editcalc0"));
    for (const char *name : {"editcalc1", "editcalc2", "editcalc3"})
        window.findChild<QLineEdit *>(QString::fromLatin1(name))->clear();
    const QString slow = slowText();
    constexpr qint64 due = 300'000'000;  // ns
    QElapsedTimer clock;
    double afterFiring = 0, redraw = 0, worst = 0;
    for (auto _ : state) {
        box->setText(slow);
        qint64 fired = 0;
        clock.start();
        QTimer::singleShot(static_cast<int>(due / 1000000), Qt::PreciseTimer, &window, [&] {
            fired = clock.nsecsElapsed();
            box->setText(QStringLiteral("x"));
        });
        window.Command1_Click();
        const qint64 ended = clock.nsecsElapsed();
        const double seconds = static_cast<double>(ended - due) * 1e-9;
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds * 1e3);
        afterFiring += static_cast<double>(ended - fired) * 1e-6;
        clock.start();
        window.Command1_Click();
        redraw += static_cast<double>(clock.nsecsElapsed()) * 1e-6;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["worst_ms"] = worst;
    state.counters["after_firing_ms"] = afterFiring / runs;
    state.counters["redraw_ms"] = redraw / runs;
    if (!window.PlotDone || !messages.messages.empty())
        state.SkipWithError("the run failed");
}
BENCHMARK(BM_CancelSlowRun)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (!qv::bench::read_benchmark_options(&argc, argv))
        return 1;
    qv::bench::run_selected_benchmarks();
    return 0;
}
