// SPDX-License-Identifier: MIT
#include "plotter/run_gate.h"

#include <utility>

namespace plotter {

RunGate::RunGate(std::function<void()> run) : run_(std::move(run)) {}

void RunGate::request() {
    if (running_) {
        stale_ = true;
        return;
    }
    running_ = true;
    // Cleared again however the run ends, so a run that fails through never
    // leaves the gate shut.
    struct Reopen {
        bool &running;
        ~Reopen() { running = false; }
    } reopen{running_};
    do {
        stale_ = false;
        run_();
    } while (stale_);
}

}  // namespace plotter
