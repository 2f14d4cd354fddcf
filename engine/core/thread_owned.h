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
namespace thread_owned_detail {

// Set once the thread's object is gone: a call later in the thread's exit
// (from another thread-local's destructor) gets none.
template <typename T> thread_local bool gone = false;

template <typename T> struct Owner {
    std::unique_ptr<T> object;
    T **published = nullptr;
    ~Owner() {
        if (published)
            *published = nullptr;
        gone<T> = true;
    }
};

template <typename T> thread_local Owner<T> owner;

}  // namespace thread_owned_detail

// Makes the calling thread's T, stores it in *published (the caller's
// thread-local pointer, cleared again as the thread ends) and returns it; null
// when there is no memory for one (nothing may be thrown across the C
// interface) and late in the thread's exit.
template <typename T> T *make_thread_owned(T **published) {
    using namespace thread_owned_detail;
    if (gone<T>)
        return nullptr;
    try {
        owner<T>.object = std::make_unique<T>();
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
    owner<T>.published = published;
    *published = owner<T>.object.get();
    return *published;
}

}  // namespace qv
