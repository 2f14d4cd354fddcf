// What the engine keeps for each calling thread: the per-call keyword rows,
// the pending math error and, in the Windows DLL, the text cache. Nothing a
// call writes is shared with another thread, so calls from several threads
// at once need no lock.
#pragma once

#include <bit>
#include <cstdint>

#include "engine_lock.h"
#include "keywords.h"
#include "quorvex35.h"

namespace qv {

// The thread's own copies of the rows x, y, intmax, maxval and minval. The
// lookup hands these out instead of the table's rows, so a value read or a
// row address kept by a compiled text is always the calling thread's.
struct CallRows {
    Keyword x;
    Keyword y;
    Keyword intmax;
    Keyword maxval;
    Keyword minval;
};

inline constexpr CallRows kFreshCallRows = {
    {"x", 0, 0.0, nullptr, nullptr},
    {"y", 0, 0.0, nullptr, nullptr},
    {"intmax", 0, std::bit_cast<double>(uint64_t{0x41EFFFFFFFE00000}), nullptr, nullptr},
    {"maxval", 0, std::bit_cast<double>(uint64_t{0x7FEFFFFFFFFFFFFF}), nullptr, nullptr},
    {"minval", 0, std::bit_cast<double>(uint64_t{0x0010000000000000}), nullptr, nullptr},
};

struct ThreadState {
    CallRows rows = kFreshCallRows;
    // Set by a math-library range error; read and cleared by the evaluator
    // around each reduction and each function call.
    int32_t pending_math_error = CALC_OK;
#if defined(_WIN32)
    void *cache = nullptr;  // the thread's text cache, freed with the state
    ThreadState *previous = nullptr;  // every live state, for process detach
    ThreadState *next = nullptr;
#endif
};

#if defined(_WIN32)

// The calling thread's state. Before the entry has made one (or when there
// was no memory for one) this is the spare state, which the entry then uses
// under the engine lock.
ThreadState &this_thread();

// Called by each entry before it evaluates: makes the calling thread's state
// if it has none. False when there is no memory for it; the call then runs
// on the spare state, holding the engine lock throughout.
bool make_thread_state();

// The text cache's pointer in the calling thread's state.
void *thread_cache_slot();
void set_thread_cache_slot(void *value);

// Held by each entry for the whole call: the calling thread's own state, or
// the spare one under the engine lock.
class ThreadStateForCall {
public:
    ThreadStateForCall() : spare_(!make_thread_state()) {
        if (spare_)
            engine_lock();
    }
    ~ThreadStateForCall() {
        if (spare_)
            engine_unlock();
    }
    ThreadStateForCall(const ThreadStateForCall &) = delete;
    ThreadStateForCall &operator=(const ThreadStateForCall &) = delete;

private:
    bool spare_;
};

#else

// A plain thread-local with a constant initializer: no guard, no wrapper
// function, no allocation that could fail.
extern constinit thread_local ThreadState posix_thread_state;

inline ThreadState &this_thread() { return posix_thread_state; }

// Every thread's state exists from its start: nothing to make.
struct ThreadStateForCall {};

#endif

}  // namespace qv
