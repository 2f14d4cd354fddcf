// The engine lock on Windows: a critical section (recursive by nature) that
// exists from process attach to process detach of Quorvex35.dll.
//
// The loader calls DllMain only for a DLL. A program that links the engine's
// objects into itself (the engine's own tests do) must deliver the two
// notifications itself, by calling DllMain before its first evaluation and
// after its last one; engine/tests/win32/process_attach.cpp does that for the
// tests. A static constructor here instead would run in the DLL as well, from
// the runtime's start-up code just before DllMain, and create the lock twice.
#include <windows.h>

#include "engine_lock.h"
#include "platform_trig.h"
#include "text_cache.h"
#include "thread_slot.h"

namespace qv {
namespace {

CRITICAL_SECTION lock;
DWORD cache_slot = TLS_OUT_OF_INDEXES;

}  // namespace

void *thread_cache_slot() { return TlsGetValue(cache_slot); }

void set_thread_cache_slot(void *value) { TlsSetValue(cache_slot, value); }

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
        InitializeCriticalSection(&qv::lock);
        qv::cache_slot = TlsAlloc();
        if (qv::cache_slot == TLS_OUT_OF_INDEXES) {
            DeleteCriticalSection(&qv::lock);
            return FALSE;
        }
        break;
    case DLL_THREAD_DETACH:
        qv::release_thread_cache();
        break;
    case DLL_PROCESS_DETACH:
        qv::release_thread_cache();
        TlsFree(qv::cache_slot);
        DeleteCriticalSection(&qv::lock);
        break;
    default:  // thread attach: a thread's cache is made on its first call
        break;
    }
    return TRUE;
}
