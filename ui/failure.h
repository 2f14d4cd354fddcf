// Run-time failures of the programs' handlers, and the two ways a handler
// traps them: resume at the next statement, or leave the handler silently.
#pragma once

#include <stdexcept>
#include <string>

namespace ui {

class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string &what) : std::runtime_error(what) {}
};

// Each call runs one statement; a failure in it abandons that statement only.
//   ui::ResumeNext next;
//   next([&] { a = ui::textToDouble(box->text()); });
//   next([&] { b = ui::roundToInt16(a * 10); });
class ResumeNext {
public:
    template <typename Statement>
    bool operator()(Statement &&statement) {
        try {
            statement();
            return true;
        } catch (const std::exception &) {
            ++failures_;
            return false;
        }
    }
    int failures() const { return failures_; }

private:
    int failures_ = 0;
};

// Runs a whole handler body; a failure ends it silently. Returns false when it failed.
template <typename Body>
bool leaveOnFailure(Body &&body) {
    try {
        body();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

}  // namespace ui
