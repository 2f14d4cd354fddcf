// SPDX-License-Identifier: MIT
// A call made while its thread exits, from a host's destructor of
// thread-specific data, leaves nothing of the thread's behind: what the call
// makes for the thread (the text cache, the memo of long sums) is freed
// before the thread is gone, and no later call in that exit makes it again.
#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <malloc.h>
#include <pthread.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "quorvex35.h"
#include "sanitized_build.h"

namespace {

// The texts each dying thread evaluates: twice the same one (seen once, then
// compiled into the cache), and a long sum (into the memo).
int32_t calls_of_a_dying_thread() {
    double value = 0.0;
    int32_t code = bQuorvex("x*2+sin(x)", nullptr, 1.0, 0.0, &value);
    code |= bQuorvex("x*2+sin(x)", nullptr, 2.0, 0.0, &value);
    code |= bQuorvex("x*2+sin(x)", nullptr, 3.0, 0.0, &value);
    code |= bQuorvex("dcu(2000,x)", nullptr, 1990.0, 0.0, &value);
    return code;
}

struct HostKey {
    pthread_key_t key{};
    // How many destructor rounds the host's value goes through before its
    // calls: the host sets its value again in each round until then.
    int rounds_before_calls = 0;
    int failures = 0;
};

HostKey host;
thread_local int rounds_seen = 0;

void host_destructor(void *value) {
    if (rounds_seen++ < host.rounds_before_calls) {
        pthread_setspecific(host.key, value);
        return;
    }
    if (calls_of_a_dying_thread() != CALC_OK)
        ++host.failures;
    // And once more, after the engine's own destructors may have run.
    if (calls_of_a_dying_thread() != CALC_OK)
        ++host.failures;
}

void *thread_that_calls_only_at_exit(void *) {
    pthread_setspecific(host.key, &host);
    return nullptr;
}

long resident_kib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

void run_dying_threads(int count) {
    for (int i = 0; i < count; ++i) {
        pthread_t thread;
        ASSERT_EQ(pthread_create(&thread, nullptr, thread_that_calls_only_at_exit, nullptr), 0);
        ASSERT_EQ(pthread_join(thread, nullptr), 0);
    }
}

class LateCalls : public testing::TestWithParam<int> {};

TEST_P(LateCalls, LeaveNoPerThreadAllocationBehind) {
    ASSERT_EQ(pthread_key_create(&host.key, host_destructor), 0);
    host.rounds_before_calls = GetParam();
    host.failures = 0;
    // The first threads bring the allocator's arenas and the thread stacks'
    // cache to their steady size.
    run_dying_threads(200);
    const long rss_before = resident_kib();
    const std::size_t heap_before = mallinfo2().uordblks;
    run_dying_threads(10000);
    const long rss_after = resident_kib();
    const std::size_t heap_after = mallinfo2().uordblks;
    pthread_key_delete(host.key);
    EXPECT_EQ(host.failures, 0);
    // Each thread's cache alone takes about 100 KB: a leak of one per thread
    // would be a gigabyte.
    if (!kSanitizedBuild) {
        EXPECT_LT(heap_after, heap_before + 64 * 1024) << heap_before << " -> " << heap_after;
        EXPECT_LT(rss_after, rss_before + 4096) << rss_before << " KiB -> " << rss_after << " KiB";
    }
}

// Calls in the first destructor round, and in the second and third after
// the host set its value again.
INSTANTIATE_TEST_SUITE_P(Rounds, LateCalls, testing::Values(0, 1, 2));

}  // namespace
#endif
