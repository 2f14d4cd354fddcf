// SPDX-License-Identifier: MIT
// The Windows side of the engine: each thread's state in a slot of the
// system's thread-local storage, the engine lock (a critical section,
// recursive by nature) and the system C library's trigonometric routines. The
// slot and the lock exist from process attach to process detach of
// Quorvex35.dll.
//
// The loader calls DllMain only for a DLL. A program that links the engine's
// objects into itself (the engine's own tests do) must deliver the two
// notifications itself, by calling DllMain before its first evaluation and
// after its last one; engine/tests/win32/process_attach.cpp does that for the
// tests. A static constructor here instead would run in the DLL as well, from
// the runtime's start-up code just before DllMain, and create the lock twice.
#include <windows.h>

#include <new>

#include "engine_lock.h"
#include "platform_trig.h"
#include "thread_state.h"

namespace qv {
namespace {

CRITICAL_SECTION lock;
// Guards the list of live states alone, and is held only to link or unlink
// one: a thread detaching under the loader's lock never waits for a call.
CRITICAL_SECTION states_lock;
DWORD state_slot = TLS_OUT_OF_INDEXES;
// Every state made and not yet freed, so that process detach frees the states
// and caches of threads that are still alive when the DLL is unloaded.
ThreadState *live_states = nullptr;
// For a call on a thread that could not get a state of its own; used under
// the engine lock.
ThreadState spare;
// Stands in the slot of a thread whose detach has freed its state: a call
// the thread makes later in its exit (from another DLL's detach) runs on the
// spare state, rather than make a state that nothing would free. Never used
// as a state itself.
ThreadState departed;

void link(ThreadState *state) {
    EnterCriticalSection(&states_lock);
    state->previous = nullptr;
    state->next = live_states;
    if (live_states)
        live_states->previous = state;
    live_states = state;
    LeaveCriticalSection(&states_lock);
}

void unlink(ThreadState *state) {
    EnterCriticalSection(&states_lock);
    if (state->previous)
        state->previous->next = state->next;
    else
        live_states = state->next;
    if (state->next)
        state->next->previous = state->previous;
    LeaveCriticalSection(&states_lock);
}

// TlsGetValue sets the thread's last-error value to 0 when it succeeds: a
// host that reads its own last error after a call must find it unchanged.
void *slot_value() {
    const DWORD host_error = GetLastError();
    void *value = TlsGetValue(state_slot);
    SetLastError(host_error);
    return value;
}

ThreadState *new_state() {
    auto *state = new (std::nothrow) ThreadState;
    if (state) {
        link(state);
        TlsSetValue(state_slot, state);
    }
    return state;
}

void free_state(ThreadState *state) {
    release_cache(state->cache);
    delete state;
}

void release_this_threads_state() {
    auto *state = static_cast<ThreadState *>(slot_value());
    if (!state || state == &spare || state == &departed)
        return;
    TlsSetValue(state_slot, &departed);
    unlink(state);
    free_state(state);
}

// No thread may be inside the engine any more: the library is going away.
void release_every_state() {
    while (ThreadState *state = live_states) {
        live_states = state->next;
        free_state(state);
    }
    release_cache(spare.cache);
    spare = ThreadState{};
}

}  // namespace

ThreadState &this_thread() {
    if (auto *state = static_cast<ThreadState *>(slot_value()))
        return *state;
    ThreadState *state = new_state();
    return state ? *state : spare;
}

SpareCall begin_spare_state_call() {
    void *const current = slot_value();
    if (current != &departed && (current || new_state()))
        return SpareCall::none;
    // For this call the slot names the spare state, so that everything the
    // call reads or writes goes there, even if memory comes back meanwhile.
    engine_lock();
    TlsSetValue(state_slot, &spare);
    return current == &departed ? SpareCall::departed : SpareCall::no_memory;
}

void end_spare_state_call(SpareCall call) {
    TlsSetValue(state_slot, call == SpareCall::departed ? &departed : nullptr);
    engine_unlock();
}

void *thread_cache_slot() { return this_thread().cache; }

void set_thread_cache_slot(void *value) { this_thread().cache = value; }

void engine_lock() { EnterCriticalSection(&lock); }

void engine_unlock() { LeaveCriticalSection(&lock); }

// MinGW's own sin, cos and tan run the x87 fsin, fcos and fptan, whose
// reduction by a 66-bit pi is off in the last places near multiples of pi and
// meaningless beyond 2^63; the system C library's double routines in
// msvcrt.dll reduce exactly. They are looked up once, on first use.
namespace {

using MathFunction = double (*)(double);

MathFunction system_math(const char *name) {
    return reinterpret_cast<MathFunction>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"msvcrt.dll"), name)));
}

}  // namespace

double platform_sin(double x) {
    static const MathFunction system_sin = system_math("sin");
    return system_sin(x);
}

double platform_cos(double x) {
    static const MathFunction system_cos = system_math("cos");
    return system_cos(x);
}

double platform_tan(double x) {
    static const MathFunction system_tan = system_math("tan");
    return system_tan(x);
}

}  // namespace qv

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        qv::state_slot = TlsAlloc();
        if (qv::state_slot == TLS_OUT_OF_INDEXES)
            return FALSE;
        InitializeCriticalSection(&qv::lock);
        InitializeCriticalSection(&qv::states_lock);
        break;
    case DLL_THREAD_DETACH:
        qv::release_this_threads_state();
        break;
    case DLL_PROCESS_DETACH:
        qv::release_every_state();
        // Freeing the slot clears it in every thread, so a thread that lives
        // on never finds its freed state, even in a reloaded copy.
        TlsFree(qv::state_slot);
        qv::state_slot = TLS_OUT_OF_INDEXES;
        DeleteCriticalSection(&qv::states_lock);
        DeleteCriticalSection(&qv::lock);
        break;
    default:  // thread attach: a thread's state is made on its first use
        break;
    }
    return TRUE;
}
