// SPDX-License-Identifier: MIT
// GoogleTest's customisation header, put ahead of its own empty one in cross
// builds for Windows with GCC's win32 thread model. Before GCC 13 that model
// has no std::mutex or std::condition_variable, which GoogleTest's built-in
// Notification is made of; everything else of its thread support uses the
// Windows API directly. Notification only lets GoogleTest's own tests start
// threads in step, so a flag that the waiter polls is enough.
#ifndef GOOGLETEST_INCLUDE_GTEST_INTERNAL_CUSTOM_GTEST_PORT_H_
#define GOOGLETEST_INCLUDE_GTEST_INTERNAL_CUSTOM_GTEST_PORT_H_

#include <atomic>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing {
namespace internal {

class Notification {
public:
    Notification() = default;
    Notification(const Notification &) = delete;
    Notification &operator=(const Notification &) = delete;

    void Notify() { notified_.store(true, std::memory_order_release); }

    void WaitForNotification() {
        while (!notified_.load(std::memory_order_acquire)) {
        }
    }

private:
    std::atomic<bool> notified_{false};
};

}  // namespace internal
}  // namespace testing

#endif  // GOOGLETEST_INCLUDE_GTEST_INTERNAL_CUSTOM_GTEST_PORT_H_
