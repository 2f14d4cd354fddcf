// SPDX-License-Identifier: MIT
// The engine lock as the engine's own objects see it on Windows, created by
// the DllMain notifications that process_attach.cpp delivers to this program.
#include <windows.h>

#include <gtest/gtest.h>

#include "engine_lock.h"
#include "eval.h"
#include "quorvex35.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

namespace {

using qv::test::eval;

// sin( ) takes the lock around its handler, the + around the reduction.
void expect_engine_works() {
    qv::test::Outcome outcome = eval("sin(0)+x", 2.0);
    EXPECT_EQ(outcome.code, CALC_OK);
    EXPECT_EQ(outcome.value, 2.0);
}

TEST(EngineLock, ExistsBeforeTheFirstEvaluation) { expect_engine_works(); }

TEST(EngineLock, IsRecursive) {
    qv::engine_lock();
    qv::engine_lock();
    // The owning thread may evaluate while it holds the lock.
    expect_engine_works();
    qv::engine_unlock();
    qv::engine_unlock();
    expect_engine_works();
}

TEST(EngineLock, ThreadNotificationsLeaveItAlone) {
    HINSTANCE self = GetModuleHandleW(nullptr);
    qv::engine_lock();
    EXPECT_TRUE(DllMain(self, DLL_THREAD_ATTACH, nullptr));
    EXPECT_TRUE(DllMain(self, DLL_THREAD_DETACH, nullptr));
    qv::engine_unlock();
    expect_engine_works();
}

// After its thread detach a thread may still call, from another DLL's detach
// later in its exit: its state is gone, and each such call runs on the spare
// state under the lock instead of making one that nothing would free.
DWORD WINAPI call_after_detach(LPVOID context) {
    auto *right = static_cast<int *>(context);
    double value = 0.0;
    *right += bQuorvex("x*2+1", nullptr, 3.0, 0.0, &value) == CALC_OK && value == 7.0;
    DllMain(GetModuleHandleW(nullptr), DLL_THREAD_DETACH, nullptr);
    for (int i = 0; i < 3; ++i)
        *right += bQuorvex("x*2+1", nullptr, i, 0.0, &value) == CALC_OK && value == 2 * i + 1;
    CalcRequest request{};
    request.text = "1/0";
    *right += Quorvex(&request) == CALC_ERR_DIV_ZERO;
    // And a second detach of the same thread finds nothing to free.
    DllMain(GetModuleHandleW(nullptr), DLL_THREAD_DETACH, nullptr);
    *right += bQuorvex("sqrt(x)", nullptr, 4.0, 0.0, &value) == CALC_OK && value == 2.0;
    return 0;
}

TEST(EngineLock, CallsAfterTheThreadDetachRunOnTheSpareState) {
    int right = 0;
    HANDLE thread = CreateThread(nullptr, 0, call_after_detach, &right, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    EXPECT_EQ(right, 6);
    expect_engine_works();
}

TEST(EngineLock, ProcessDetachAndAttachRecreateIt) {
    HINSTANCE self = GetModuleHandleW(nullptr);
    EXPECT_TRUE(DllMain(self, DLL_PROCESS_DETACH, nullptr));
    EXPECT_TRUE(DllMain(self, DLL_PROCESS_ATTACH, nullptr));
    expect_engine_works();
}

// Two threads add to one plain counter, each only while holding the lock:
// without mutual exclusion some of the additions would be lost.
struct Counter {
    long value = 0;
};

constexpr int kAdditions = 200000;

void add_under_lock(Counter &counter) {
    for (int i = 0; i < kAdditions; ++i) {
        qv::EngineLockGuard guard;
        counter.value = counter.value + 1;
    }
}

DWORD WINAPI add_on_other_thread(LPVOID counter) {
    add_under_lock(*static_cast<Counter *>(counter));
    return 0;
}

TEST(EngineLock, ExcludesOtherThreads) {
    Counter counter;
    HANDLE thread = CreateThread(nullptr, 0, add_on_other_thread, &counter, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    add_under_lock(counter);
    ASSERT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    CloseHandle(thread);
    EXPECT_EQ(counter.value, 2L * kAdditions);
    expect_engine_works();
}

}  // namespace
