// SPDX-License-Identifier: MIT
// Runs pieces of work to their end on threads of their own, for tests of what
// the engine keeps per thread. GCC's win32 thread model has no std::thread.
#pragma once

#if defined(_WIN32)
#include <windows.h>
#else
#include <thread>
#endif

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace qv::test {

#if defined(_WIN32)
template <typename Work> DWORD WINAPI run_work(LPVOID context) {
    (*static_cast<Work *>(context))();
    return 0;
}
#endif

template <typename Work> void run_on_other_thread(Work work) {
#if defined(_WIN32)
    HANDLE thread = CreateThread(nullptr, 0, run_work<Work>, &work, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
#else
    std::thread(work).join();
#endif
}

// work(i) on threads i = 0 .. count-1, all released at the same moment once
// every one of them has started, so that their calls overlap.
template <typename Work> void run_on_threads(int count, Work work) {
    std::atomic<int> waiting{count};
    auto body = [&](int index) {
        waiting.fetch_sub(1);
        while (waiting.load() > 0) {}
        work(index);
    };
#if defined(_WIN32)
    struct Start {
        decltype(body) *body;
        int index;
        void operator()() const { (*body)(index); }
    };
    std::vector<Start> starts;
    for (int i = 0; i < count; ++i)
        starts.push_back({&body, i});
    std::vector<HANDLE> threads;
    for (Start &start : starts) {
        HANDLE thread = CreateThread(nullptr, 0, run_work<Start>, &start, 0, nullptr);
        if (thread == nullptr) {
            ADD_FAILURE() << "CreateThread failed";
            waiting.fetch_sub(1);  // the others must not wait for it
            continue;
        }
        threads.push_back(thread);
    }
    for (HANDLE thread : threads) {
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
    }
#else
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
        threads.emplace_back(body, i);
    for (std::thread &thread : threads)
        thread.join();
#endif
}

}  // namespace qv::test
