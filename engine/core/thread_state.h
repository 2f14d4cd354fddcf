// SPDX-License-Identifier: MIT
// What the engine keeps for each calling thread: the per-call keyword rows,
// the pending math error, the memo of long sums and, in the Windows DLL, the
// text cache. Nothing a call writes is shared with another thread, so calls
// from several threads at once need no lock.
#pragma once

#include <cstdint>

#include "engine_lock.h"
#include "keywords.h"
#include "quorvex35.h"
#include "sum_memo.h"

namespace qv {

// The thread's own copies of the rows x, y, intmax, maxval and minval. The
// lookup hands these out instead of the table's rows, so a value that a fresh
// reading reads from them is always the calling thread's. A compiled text
// keeps no row addresses: it takes x and y from the request.
struct CallRows {
    Keyword x;
    Keyword y;
    Keyword intmax;
    Keyword maxval;
    Keyword minval;
};

inline constexpr CallRows kFreshCallRows = {
    {"x", 0, 0.0, nullptr, nullptr, kVariableX | per_call(kCallX), nullptr},
    {"y", 0, 0.0, nullptr, nullptr, kVariableY | per_call(kCallY), nullptr},
    {"intmax", 0, kIntMax, nullptr, nullptr, per_call(kCallIntMax), nullptr},
    {"maxval", 0, kMaxVal, nullptr, nullptr, per_call(kCallMaxVal), nullptr},
    {"minval", 0, kMinVal, nullptr, nullptr, per_call(kCallMinVal), nullptr},
};

#if defined(_WIN32)

// The DLL keeps it all in one block per thread, held in a slot of the
// system's thread-local storage.
struct ThreadState {
    CallRows rows = kFreshCallRows;
    // Set by a math-library range error; read and cleared by the evaluator
    // around each reduction and each function call.
    int32_t pending_math_error = CALC_OK;
    SumMemo sum_memo;                 // the last long sums' results
    void *cache = nullptr;            // the thread's text cache, freed with the state
    ThreadState *previous = nullptr;  // every live state, for process detach
    ThreadState *next = nullptr;
};

// The calling thread's state, made on first use. Only when there is no memory
// for one is this the spare state, which the entries use under the engine
// lock.
ThreadState &this_thread();

// Why a call runs on the spare state: none (it has its own), no memory for
// one, or its thread's state already freed late in its exit.
enum class SpareCall { none, no_memory, departed };
// Called by each entry before it evaluates. Other than none when the calling
// thread has no state and none can be made, or its state is gone: the call
// then runs on the spare state, from here to end_spare_state_call(), holding
// the engine lock throughout.
SpareCall begin_spare_state_call();
void end_spare_state_call(SpareCall call);

// The text cache's pointer in the calling thread's state.
void *thread_cache_slot();
void set_thread_cache_slot(void *value);
// Frees a cache that thread_cache_slot() held (null is allowed), as a thread
// detaches and for every thread at process detach: the platform file reaches
// the cache through this alone. Defined with the cache (text_cache.cpp).
void release_cache(void *cache);

// Held by each entry for the whole call: the calling thread's own state, or
// the spare one under the engine lock.
class ThreadStateForCall {
public:
    ThreadStateForCall() : spare_(begin_spare_state_call()) {}
    ~ThreadStateForCall() {
        if (spare_ != SpareCall::none)
            end_spare_state_call(spare_);
    }
    ThreadStateForCall(const ThreadStateForCall &) = delete;
    ThreadStateForCall &operator=(const ThreadStateForCall &) = delete;

private:
    SpareCall spare_;
};

inline CallRows &this_threads_rows() { return this_thread().rows; }
inline int32_t this_threads_math_error() { return this_thread().pending_math_error; }
inline void set_this_threads_math_error(int32_t code) { this_thread().pending_math_error = code; }
inline SumMemo *this_threads_sum_memo() { return &this_thread().sum_memo; }

#else

// Plain thread-locals with constant initializers: no guard, no wrapper
// function, no allocation that could fail. The pending error is read and
// written around every reduction and every call: the initial-exec model makes
// each access one load relative to the thread pointer, where the general
// model calls __tls_get_addr, at the price of four bytes of the static TLS
// block that the C library keeps for libraries loaded at run time.
extern constinit thread_local CallRows posix_call_rows;
extern constinit thread_local int32_t posix_pending_math_error
    __attribute__((tls_model("initial-exec")));
// The memo of long sums is made on the thread's first long sum, on the heap:
// a library with any initial-exec variable has its whole TLS block placed in
// that static block when it is loaded at run time, and the memo's 650 bytes
// would more than triple the engine's share of it.
extern constinit thread_local SumMemo *posix_sum_memo;

inline CallRows &this_threads_rows() { return posix_call_rows; }
// By value, not by reference: GCC 12's null check of a reference to an
// initial-exec variable under -fsanitize=null tests flags that no instruction
// set, and reports a null pointer that is not there.
inline int32_t this_threads_math_error() { return posix_pending_math_error; }
inline void set_this_threads_math_error(int32_t code) { posix_pending_math_error = code; }
// Null when there is no memory for one, or late in the thread's exit, once
// its memo is gone.
SumMemo *make_this_threads_sum_memo();
inline SumMemo *this_threads_sum_memo() {
    SumMemo *memo = posix_sum_memo;
    return memo ? memo : make_this_threads_sum_memo();
}

// Every thread's state exists from its start: nothing to make.
struct ThreadStateForCall {};

#endif

}  // namespace qv
