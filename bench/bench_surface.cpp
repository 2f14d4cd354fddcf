// SPDX-License-Identifier: MIT
// The redraw a plot makes on every step of an origin drag: clear, two dotted
// axes and four curves of one segment per pixel column, then the paint.
#include "ui/surface.h"

#include "benchmark_main.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>

namespace {

constexpr int surfaceWidth = 1920;
constexpr int surfaceHeight = 1000;
const QColor curveColours[4] = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(255, 128, 0),
                                QColor(255, 0, 255)};

bool wrongPicture = false;

double curve(int index, double x) {
    switch (index) {
    case 0:
        return 2 * x + 1;
    case 1:
        return std::sin(x);
    case 2:
        return 2 * std::cos(x);
    default:
        return std::exp(x);  // runs far off the surface, as real input does
    }
}

void plot(ui::Surface &surface, int width, int shift) {
    const int originX = surfaceWidth / 2 + shift, originY = surfaceHeight / 2;
    surface.cls();
    surface.setDrawWidth(1);
    surface.setPenStyle(ui::PenStyle::Dot);
    surface.line(0, originY, surfaceWidth - 1, originY, Qt::black);
    surface.line(originX, 0, originX, surfaceHeight - 1, Qt::black);
    surface.setPenStyle(ui::PenStyle::Solid);
    surface.setDrawWidth(width);
    for (int f = 0; f < 4; ++f) {
        double previous = 0;
        for (int i = 0; i < surfaceWidth; ++i) {
            const double row = originY - 50 * curve(f, (i - originX) / 50.0);
            if (i > 0)
                surface.line(i - 1, previous, i, row, curveColours[f]);
            previous = std::round(row);
        }
    }
}

void BM_PlotRedraw(benchmark::State &state) {
    ui::Surface surface;
    surface.resize(surfaceWidth, surfaceHeight);
    surface.show();
    QApplication::processEvents();
    const int width = static_cast<int>(state.range(0));
    int shift = 0;
    for (auto _ : state) {
        plot(surface, width, shift++ % 64);
        surface.repaint();  // what the drag's next event waits for
    }
    // A wrong picture fails the run, whatever its speed: the last curve drawn,
    // exp, passes through one unit above the origin.
    const QImage &picture = surface.picture();
    const double dpr = picture.devicePixelRatio();
    const int originX = surfaceWidth / 2 + (shift - 1) % 64;
    const QPoint oneUp(qRound(originX * dpr), qRound((surfaceHeight / 2 - 50) * dpr));
    if (picture.pixelColor(oneUp) != curveColours[3]) {
        wrongPicture = true;
        state.SkipWithError("exp(0) is not where it was drawn");
    }
    state.SetItemsProcessed(state.iterations() * 4 * (surfaceWidth - 1));
}
BENCHMARK(BM_PlotRedraw)
    ->Arg(1)
    ->Arg(3)
    ->Arg(10)
    ->Arg(64)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!qv::bench::read_benchmark_options(&argc, argv))
        return 1;
    qv::bench::run_selected_benchmarks();
    return wrongPicture ? 1 : 0;
}
