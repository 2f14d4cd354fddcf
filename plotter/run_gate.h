// SPDX-License-Identifier: MIT
// The plotter's runs, one at a time. A redraw asked for while a run is in
// progress (also while its message box is open, whose modal loop still
// delivers resizes, typing and pointer moves) would otherwise start a second
// run inside the first: message boxes would stack, and the outer run, failing
// after the inner one succeeded, would clear a good picture. Instead the
// request marks the picture stale, and one more run follows when the current
// one has ended.
#pragma once

#include <functional>

namespace plotter {

class RunGate {
public:
    explicit RunGate(std::function<void()> run);

    // Runs now, or, during a run, asks for one more after it. The run is
    // repeated until no request arrived while it ran.
    void request();

    bool running() const { return running_; }
    bool stale() const { return stale_; }

private:
    std::function<void()> run_;
    bool running_ = false;
    bool stale_ = false;
};

}  // namespace plotter
