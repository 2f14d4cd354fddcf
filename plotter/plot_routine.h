// SPDX-License-Identifier: MIT
// The plot itself, apart from the window: axes, curves and labels of up to
// four expressions drawn on a surface through the engine, from settings that
// the window has read and checked.
#pragma once

#include "plotter/engine_binding.h"
#include "plotter/plot_settings.h"

#include <cstdint>
#include <functional>

namespace ui {
class Surface;
}

namespace plotter {

struct PlotOutcome {
    enum class Status { Completed, EngineFailed, EngineMissing, Cancelled };
    Status status = Status::Completed;
    int funcNo = 0;        // expressionCount after a complete run, else the expression that failed
    int32_t code = 0;      // the engine's result code when it failed
    bool sampled = false;  // some sample was evaluated; then curX and curY are the last one
    double curX = 0;       // its x and value
    double curY = 0;
};

// Asked between engine calls with the share of the run's samples done so
// far (0 to 1); false stops the run where it is.
using RunPace = std::function<bool(double done)>;

// Draws the dotted axes through the origin, then each non-empty expression in
// its colour with its labels. Stops at the first engine failure, leaving what
// was drawn so far (the caller reports it and clears the surface). A curve is
// drawn once all its samples are in, so a run that `pace` stops early shows
// the curves it finished and nothing of the others, and a run that goes to
// its end draws the same whatever its pace.
PlotOutcome plotExpressions(const PlotSettings &settings, ui::Surface &surface,
                            EngineBinding &engine, const RunPace &pace = {});

}  // namespace plotter
