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

#include <cmath>

#include "engine_lock.h"

namespace qv {
namespace {

CRITICAL_SECTION lock;

}  // namespace

void engine_lock() { EnterCriticalSection(&lock); }

void engine_unlock() { LeaveCriticalSection(&lock); }

}  // namespace qv

// sinl, cosl and tanl go to the system C library's sin, cos and tan in
// msvcrt.dll. MinGW's own run the x87 fsin, fcos and fptan, whose reduction
// by a 66-bit pi is off in the last places near multiples of pi and
// meaningless beyond 2^63. The engine only calls them on doubles and rounds
// their results to double, so the double routines lose nothing. Definitions
// in an object are found before the static library's, so every call in the
// engine lands here; the routines are looked up by name on first use.
namespace {

using MathFunction = double (*)(double);

MathFunction system_math(const char *name) {
    return reinterpret_cast<MathFunction>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"msvcrt.dll"), name)));
}

}  // namespace

extern "C" {

long double sinl(long double x) {
    static const MathFunction system_sin = system_math("sin");
    return system_sin(static_cast<double>(x));
}

long double cosl(long double x) {
    static const MathFunction system_cos = system_math("cos");
    return system_cos(static_cast<double>(x));
}

long double tanl(long double x) {
    static const MathFunction system_tan = system_math("tan");
    return system_tan(static_cast<double>(x));
}

}  // extern "C"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        InitializeCriticalSection(&qv::lock);
        break;
    case DLL_PROCESS_DETACH:
        DeleteCriticalSection(&qv::lock);
        break;
    default:  // thread attach and detach: the engine keeps nothing per thread
        break;
    }
    return TRUE;
}
