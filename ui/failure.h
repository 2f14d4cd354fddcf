// SPDX-License-Identifier: MIT
// Run-time failures of the programs' handlers, and the two ways a handler
// traps them: resume at the next statement, or leave the handler silently.
//
// Only ui::Failure is trapped silently: it is what the window layer's
// conversions and drawing raise for bad input. Anything else (memory running
// out, a broken invariant) is a fault of the program, not of the input: it is
// trapped the same way, so the program goes on, but reported with qWarning.
#pragma once

#include <stdexcept>
#include <string>

namespace ui {

class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string &what) : std::runtime_error(what) {}
};

// Reports a failure that is not a ui::Failure; `what` is null when it is not
// even a std::exception.
void reportUnexpectedFailure(const char *what);

// Runs one piece of a handler; true when it ran to its end.
template <typename Body> bool trapFailure(Body &&body) {
    try {
        body();
        return true;
    } catch (const Failure &) {
    } catch (const std::exception &e) {
        reportUnexpectedFailure(e.what());
    } catch (...) {
        reportUnexpectedFailure(nullptr);
    }
    return false;
}

// Each call runs one statement; a failure in it abandons that statement only.
//   ui::ResumeNext next;
//   next([&] { a = ui::textToDouble(box->text()); });
//   next([&] { b = ui::roundToInt16(a * 10); });
class ResumeNext {
public:
    template <typename Statement> bool operator()(Statement &&statement) {
        if (trapFailure(statement))
            return true;
        ++failures_;
        return false;
    }
    int failures() const { return failures_; }

private:
    int failures_ = 0;
};

// Runs a whole handler body; a failure ends it silently. Returns false when it failed.
template <typename Body> bool leaveOnFailure(Body &&body) { return trapFailure(body); }

}  // namespace ui
