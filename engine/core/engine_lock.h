// SPDX-License-Identifier: MIT
// The one engine lock: recursive, created when the library is loaded into a
// process and destroyed when it is unloaded. Each platform file implements it.
// Evaluation never takes it, since everything a call writes belongs to the
// calling thread. In the DLL it serialises the calls that run on the spare
// thread state; on POSIX nothing takes it but the fork handlers.
#pragma once

namespace qv {

void engine_lock();
void engine_unlock();

class EngineLockGuard {
public:
    EngineLockGuard() { engine_lock(); }
    ~EngineLockGuard() { engine_unlock(); }
    EngineLockGuard(const EngineLockGuard &) = delete;
    EngineLockGuard &operator=(const EngineLockGuard &) = delete;
};

}  // namespace qv
