// Runs a piece of work to its end on a thread of its own, for tests of what
// the engine keeps per thread. GCC's win32 thread model has no std::thread.
#pragma once

#if defined(_WIN32)
#include <windows.h>
#else
#include <thread>
#endif

#include <gtest/gtest.h>

namespace qv::test {

#if defined(_WIN32)
template <typename Work>
DWORD WINAPI run_work(LPVOID context) {
    (*static_cast<Work *>(context))();
    return 0;
}
#endif

template <typename Work>
void run_on_other_thread(Work work) {
#if defined(_WIN32)
    HANDLE thread = CreateThread(nullptr, 0, run_work<Work>, &work, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
#else
    std::thread(work).join();
#endif
}

}  // namespace qv::test
