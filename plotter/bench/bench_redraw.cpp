// SPDX-License-Identifier: MIT
// One redraw with the three initial expressions on a 1920-pixel-wide surface:
// the whole plot routine, its engine calls alone, and the window's redraw
// with its field checks; and the heaviest labelling a user can ask for, on a
// 1600 x 1200 surface. Run from the program folder, where libQuorvex35.so is.
#include "plotter/plot_routine.h"
#include "plotter/plotter_window.h"
#include "plotter/settings_readers.h"
#include "ui/message_box.h"
#include "ui/surface.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int width = 1920, height = 900;

plotter::PlotSettings initialSettings() {
    plotter::PlotSettings settings;
    settings.width = width;
    settings.height = height;
    settings.expressions = {"2*x+1", "sin(x)", "2*cos(x)", ""};
    return settings;
}

plotter::EngineBinding &engine() {
    static plotter::EngineBinding binding;
    if (!binding.bind())
        qFatal("%s", qPrintable(binding.failureText()));
    return binding;
}

void BM_PlotRoutine(benchmark::State &state) {
    ui::Surface surface;
    surface.resize(width, height);
    const plotter::PlotSettings settings = initialSettings();
    for (auto _ : state) {
        surface.cls();
        const auto outcome = plotter::plotExpressions(settings, surface, engine());
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(surface.picture().constBits());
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
        surface.cls();
        const auto outcome = plotter::plotExpressions(settings, surface, engine());
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(surface.picture().constBits());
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
    settings.width = heavyWidth;
    settings.height = heavyHeight;
    settings.mag = 1;
    settings.xScale = plotter::xScaleFromText(QStringLiteral("1.01"));
    settings.expressions = {"2*x+1", "sin(x)", "2*cos(x)", "x^2-2"};
    settings.labelVerticalCrossings = true;
    settings.labelHorizontalCrossings = true;
    settings.crossingLabels = plotter::CrossingLabels::Numbers;
    settings.tickLabels = plotter::TickLabels::Numbers;
    for (auto _ : state) {
        surface.cls();
        const auto outcome = plotter::plotExpressions(settings, surface, engine());
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(surface.picture().constBits());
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

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
