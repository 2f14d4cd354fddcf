// One redraw with the three initial expressions on a 1920-pixel-wide surface:
// the whole plot routine, its engine calls alone, and the window's redraw
// with its field checks. Run from the program folder, where libQuorvex35.so is.
#include "plotter/plot_routine.h"
#include "plotter/plotter_window.h"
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
    if (!binding.bind()) qFatal("%s", qPrintable(binding.failureText()));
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
    if (!window.PlotDone || !messages.messages.empty()) state.SkipWithError("the redraw failed");
}
BENCHMARK(BM_WindowRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
