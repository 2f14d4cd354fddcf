// SPDX-License-Identifier: MIT
// Linked into every engine test program on Windows. Those programs carry the
// engine's objects themselves instead of loading Quorvex35.dll, so the loader
// never calls the engine's DllMain; this object stands in for the loader and
// delivers process attach before main and process detach after it. The lock
// is a plain CRITICAL_SECTION without a constructor of its own, so creating it
// from another file's static initializer is safe whatever their order.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

namespace {

struct ProcessAttach {
    ProcessAttach() { DllMain(GetModuleHandleW(nullptr), DLL_PROCESS_ATTACH, nullptr); }
    ~ProcessAttach() { DllMain(GetModuleHandleW(nullptr), DLL_PROCESS_DETACH, nullptr); }
    ProcessAttach(const ProcessAttach &) = delete;
    ProcessAttach &operator=(const ProcessAttach &) = delete;
};

const ProcessAttach process_attach;

}  // namespace
