// SPDX-License-Identifier: MIT
// On POSIX, an object of the engine's that each thread gets on its first need
// for it, on the heap, and that is freed when the thread ends. Callers read it
// through a thread-local pointer of their own, which may then be an
// initial-exec variable where a hot path reads it; only the owner, with its
// destructor, is a thread-local of the general kind.
#pragma once

#include <memory>
#include <new>

namespace qv {

// Makes the calling thread's T, stores it in *published (the caller's
// thread-local pointer, cleared again as the thread ends) and returns it; null
// when there is no memory for one (nothing may be thrown across the C
// interface) and late in the thread's exit, once the object is gone (a call
// from another thread-local's destructor). The owner is a local of the
// function: a thread-local that a template declares at namespace scope has
// its destructor left out by GCC 12, and each thread's object would leak.
template <typename T> T *make_thread_owned(T **published) {
    static thread_local bool gone = false;
    if (gone)
        return nullptr;
    struct Owner {
        std::unique_ptr<T> object;
        T **published;
        ~Owner() {
            *published = nullptr;
            gone = true;
        }
    };
    static thread_local Owner owner{nullptr, published};
    try {
        owner.object = std::make_unique<T>();
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
    *published = owner.object.get();
    return *published;
}

}  // namespace qv
