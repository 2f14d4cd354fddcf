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

namespace qv {
namespace {

CRITICAL_SECTION lock;

}  // namespace

void engine_lock() { EnterCriticalSection(&lock); }

void engine_unlock() { LeaveCriticalSection(&lock); }

}  // namespace qv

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
