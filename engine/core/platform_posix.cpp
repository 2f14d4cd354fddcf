// SPDX-License-Identifier: MIT
// The POSIX side of the engine: each thread's state, the engine lock and the
// C library's trigonometric routines.
#include <pthread.h>

#include <cmath>

#include "engine_lock.h"
#include "platform_trig.h"
#include "thread_owned.h"
#include "thread_state.h"

namespace qv {

constinit thread_local CallRows posix_call_rows = kFreshCallRows;
constinit thread_local int32_t posix_pending_math_error __attribute__((tls_model("initial-exec"))) =
    CALC_OK;
constinit thread_local SumMemo *posix_sum_memo = nullptr;

namespace {

// A recursive mutex that exists from the moment the library is loaded until
// it is unloaded. No evaluation takes it: every thread computes in its own
// state.
pthread_mutex_t lock;

void create_lock() {
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&lock, &attributes);
    pthread_mutexattr_destroy(&attributes);
}

// A fork waits until no other thread holds the lock, so that what it guards is
// whole in the child. The child's one thread has a new thread id, under which
// it could not unlock the copy it inherits: it gets a fresh lock instead.
void hold_across_fork() { pthread_mutex_lock(&lock); }
void release_in_parent() { pthread_mutex_unlock(&lock); }

pthread_key_t memo_key;
bool memo_key_made = false;

__attribute__((constructor)) void create_engine_lock() {
    create_lock();
    pthread_atfork(hold_across_fork, release_in_parent, create_lock);
    memo_key_made = pthread_key_create(&memo_key, ThreadOwned<SumMemo>::release) == 0;
}

// Deleting the key at unload leaves no destructor of an unloaded library for
// a thread's exit to call.
__attribute__((destructor)) void destroy_engine_lock() {
    if (memo_key_made)
        pthread_key_delete(memo_key);
    pthread_mutex_destroy(&lock);
}

}  // namespace

// A long sum late in the thread's exit, once the memo is gone, is computed
// without one.
SumMemo *make_this_threads_sum_memo() {
    return memo_key_made ? make_thread_owned(memo_key, &posix_sum_memo) : nullptr;
}

void engine_lock() { pthread_mutex_lock(&lock); }

void engine_unlock() { pthread_mutex_unlock(&lock); }

double platform_sin(double x) { return std::sin(x); }
double platform_cos(double x) { return std::cos(x); }
double platform_tan(double x) { return std::tan(x); }

}  // namespace qv
