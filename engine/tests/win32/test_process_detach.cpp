// SPDX-License-Identifier: MIT
// Unloading Quorvex35.dll while a thread that used it is still alive: the
// loader tells the DLL of the unload on the unloading thread only, and the
// live thread never detaches from a DLL that is gone, so process detach must
// free that thread's state and text cache itself.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "quorvex35.h"

namespace {

using FlatEntry = int32_t(__stdcall *)(const char *, double *, double, double, double *);

// Bytes in use in every heap of the process, the C runtime's included.
SIZE_T heap_bytes_in_use() {
    std::vector<HANDLE> heaps(256);
    DWORD count = GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    heaps.resize(count < heaps.size() ? count : heaps.size());
    SIZE_T used = 0;
    for (HANDLE heap : heaps) {
        if (!HeapLock(heap))
            continue;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                used += entry.cbData;
        HeapUnlock(heap);
    }
    return used;
}

// Sixteen long texts fill a thread's cache with some 64 KB, so that a cache
// left behind stands out of whatever else a thread start and end leave.
std::vector<std::string> cache_filling_texts() {
    std::vector<std::string> texts;
    for (int i = 0; i < 16; ++i)
        texts.push_back("x" + std::string(4000, ' ') + "+" + std::to_string(i));
    return texts;
}

struct Worker {
    FlatEntry flat = nullptr;
    const std::vector<std::string> *texts = nullptr;
    HANDLE filled = nullptr;   // set once the cache holds every text
    HANDLE may_end = nullptr;  // set by the test when the thread may end
    int wrong = 0;
};

DWORD WINAPI fill_cache_and_wait(LPVOID context) {
    Worker &worker = *static_cast<Worker *>(context);
    for (std::size_t i = 0; i < worker.texts->size(); ++i) {
        double result = -1.0;
        if (worker.flat((*worker.texts)[i].c_str(), nullptr, 1.0, 0.0, &result) != CALC_OK ||
            result != 1.0 + static_cast<double>(i))
            ++worker.wrong;
    }
    SetEvent(worker.filled);
    WaitForSingleObject(worker.may_end, INFINITE);
    return 0;
}

enum class Unload { before_the_thread_ends, after_the_thread_ended };

// One load, a thread that fills its cache, and the unload either while that
// thread still waits or once it has ended (when its own detach frees its
// cache, as it always did). Returns the heap in use while the thread waited,
// less the heap in use before the load.
SIZE_T one_round(const std::vector<std::string> &texts, Unload unload, int *wrong) {
    const SIZE_T before = heap_bytes_in_use();
    HMODULE module = LoadLibraryA("Quorvex35.dll");
    EXPECT_NE(module, nullptr);
    if (module == nullptr)
        return 0;
    Worker worker;
    worker.flat = reinterpret_cast<FlatEntry>(
        reinterpret_cast<void *>(GetProcAddress(module, "_bQuorvex@28")));
    worker.texts = &texts;
    worker.filled = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    worker.may_end = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread = CreateThread(nullptr, 0, fill_cache_and_wait, &worker, 0, nullptr);
    EXPECT_NE(thread, nullptr);
    WaitForSingleObject(worker.filled, INFINITE);
    const SIZE_T while_alive = heap_bytes_in_use();
    if (unload == Unload::before_the_thread_ends) {
        EXPECT_TRUE(FreeLibrary(module));
    }
    SetEvent(worker.may_end);
    WaitForSingleObject(thread, INFINITE);
    if (unload == Unload::after_the_thread_ended) {
        EXPECT_TRUE(FreeLibrary(module));
    }
    CloseHandle(thread);
    CloseHandle(worker.filled);
    CloseHandle(worker.may_end);
    *wrong += worker.wrong;
    return while_alive > before ? while_alive - before : 0;
}

// How much the heap grows per round over several rounds; the first round,
// which also pays for what the process makes once, is not counted.
struct Rounds {
    SIZE_T growth_per_round;
    SIZE_T held_by_one_round;
};

Rounds rounds(const std::vector<std::string> &texts, Unload unload, int *wrong) {
    constexpr int kRounds = 10;
    one_round(texts, unload, wrong);
    const SIZE_T start = heap_bytes_in_use();
    SIZE_T held = 0;
    for (int round = 0; round < kRounds; ++round)
        held = one_round(texts, unload, wrong);
    const SIZE_T end = heap_bytes_in_use();
    return {end > start ? (end - start) / kRounds : 0, held};
}

TEST(ProcessDetach, FreesTheCacheOfAThreadStillAlive) {
    const std::vector<std::string> texts = cache_filling_texts();
    int wrong = 0;
    // Whatever a load and unload leave behind in the loader and the runtimes
    // is left in both ways; only a cache left behind tells them apart.
    const Rounds ended = rounds(texts, Unload::after_the_thread_ended, &wrong);
    const Rounds alive = rounds(texts, Unload::before_the_thread_ends, &wrong);
    EXPECT_EQ(wrong, 0);
    std::printf("per round: %lu bytes left by an unload under a live thread, %lu after the "
                "thread ended\n",
                static_cast<unsigned long>(alive.growth_per_round),
                static_cast<unsigned long>(ended.growth_per_round));
    const SIZE_T cache = 16u * 4000u;
    ASSERT_GT(alive.held_by_one_round, cache);
    EXPECT_LT(alive.growth_per_round, ended.growth_per_round + cache / 4)
        << "a round that unloads under a live thread leaves " << alive.growth_per_round
        << " bytes; one whose thread ended first leaves " << ended.growth_per_round;
}

}  // namespace
