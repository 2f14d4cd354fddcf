// SPDX-License-Identifier: MIT
// fork() taken while other threads are inside the engine: the child, whose
// only thread is the forking one, must evaluate as well as its parent.
#include <gtest/gtest.h>

#if !defined(_WIN32)

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "engine_lock.h"
#include "eval.h"

namespace qv {
namespace {

using test::eval;
using test::Outcome;
using test::same_bits;

struct Row {
    std::string text;
    double x;
    Outcome outcome;
};

// Handlers, range errors, registers of none, folds, a long sum that each
// thread remembers, and a text too long to cache, so that the other threads
// are inside every part of the engine.
std::vector<Row> rows() {
    std::string long_text = "x";
    while (long_text.size() < 5000)
        long_text += "+cos(x)*0";
    const std::vector<std::string> texts = {
        "sin(x)*cos(x)",
        "2^(-400*x)",
        "sinh(x*300)",
        "{+,x,gamma(x+2),1}",
        "lgamma(x+3)/x",
        "x/(x-1)",
        "fact(x+3)-1",
        "sqrt(abs(x))*exp(-x*x/8)+atan2(x,2)",
        "dcu(9999,9999)*x-dcl(9999,9999)",
        long_text,
    };
    std::vector<Row> result;
    for (const std::string &text : texts)
        for (double x : {-2.0, 0.5, 1.0, 3.0})
            result.push_back({text, x, eval(text.c_str(), x)});
    return result;
}

bool all_as_before(const std::vector<Row> &expected) {
    for (const Row &row : expected) {
        Outcome got = eval(row.text.c_str(), row.x);
        if (got.code != row.outcome.code || !same_bits(got.value, row.outcome.value))
            return false;
    }
    return true;
}

// 0 when the child got every row right, 1 when it got one wrong, 2 when it
// did not end within its time (it hung), -1 when it could not be started.
int child_outcome(const std::vector<Row> &expected) {
    pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        alarm(10);  // a child that hangs is killed, and counts as hung
        _exit(all_as_before(expected) && all_as_before(expected) ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return -1;
    if (WIFSIGNALED(status))
        return 2;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Fork, ChildrenOfABusyProcessEvaluate) {
    const std::vector<Row> expected = rows();
    std::atomic<bool> stop{false};
    std::atomic<long> calls{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 6; ++t) {
        workers.emplace_back([&, t] {
            for (std::size_t k = static_cast<std::size_t>(t); !stop.load(); ++k) {
                const Row &row = expected[k % expected.size()];
                eval(row.text.c_str(), row.x);
                calls.fetch_add(1);
            }
        });
    }
    while (calls.load() < 1000)
        std::this_thread::yield();
    std::vector<int> outcomes;
    for (int i = 0; i < 40; ++i) {
        outcomes.push_back(child_outcome(expected));
        if (outcomes.back() != 0)
            break;  // one is enough, and a hung one takes its whole time
        std::this_thread::sleep_for(std::chrono::microseconds(200 + 37 * i));
    }
    stop.store(true);
    for (std::thread &worker : workers)
        worker.join();
    for (std::size_t i = 0; i < outcomes.size(); ++i)
        EXPECT_EQ(outcomes[i], 0) << "child " << i << (outcomes[i] == 2 ? " hung" : " failed");
}

// A fork while another thread holds the engine lock waits for it, and the
// child can take the lock itself.
TEST(Fork, TheLockIsFreeInTheChild) {
    std::atomic<bool> held{false}, forked{false};
    std::thread holder([&] {
        {
            EngineLockGuard lock;
            held.store(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // Still running when the fork happens, as a thread of a busy host is.
        while (!forked.load())
            std::this_thread::yield();
    });
    while (!held.load())
        std::this_thread::yield();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(10);
        engine_lock();
        engine_lock();
        engine_unlock();
        engine_unlock();
        _exit(eval("sin(0)+x", 2.0).value == 2.0 ? 0 : 1);
    }
    forked.store(true);
    holder.join();
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child hung or crashed";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace qv

#endif
