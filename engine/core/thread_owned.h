// SPDX-License-Identifier: MIT
// On POSIX, an object of the engine's that each thread gets on its first need
// for it, on the heap, and that is freed when the thread ends. Callers read it
// through a thread-local pointer of their own, which may then be an
// initial-exec variable where a hot path reads it.
//
// The owner is a key of the thread library's thread-specific data, not a C++
// thread-local with a destructor: the C library runs the thread-locals'
// destructors first and the keys' after them, so an object made by a call
// from a key's destructor (a host's cleanup at thread exit) would never be
// freed by a thread-local, nor would the node that registers it. A key's
// value set during those destructors has its own destructor called in the
// next round, so that object is freed too.
#pragma once

#include <pthread.h>

#include <memory>
#include <new>

namespace qv {

// Frees the object that a thread's *published names, clears the pointer and
// marks the thread so that no later call in its exit makes another.
template <typename T> struct ThreadOwned {
    static inline constinit thread_local bool gone = false;
    static void release(void *published) {
        T **slot = static_cast<T **>(published);
        T *object = *slot;
        *slot = nullptr;
        gone = true;
        delete object;
    }
};

// Makes the calling thread's T, stores it in *published (the caller's
// thread-local pointer, cleared again as the thread ends) and returns it; null
// when there is no memory for one (nothing may be thrown across the C
// interface), and late in the thread's exit, once the object is gone: such a
// call works without it. key was made with ThreadOwned<T>::release as its
// destructor.
template <typename T> T *make_thread_owned(pthread_key_t key, T **published) {
    if (ThreadOwned<T>::gone)
        return nullptr;
    T *object = new (std::nothrow) T;
    if (!object)
        return nullptr;
    if (pthread_setspecific(key, published) != 0) {
        delete object;
        return nullptr;
    }
    *published = object;
    return object;
}

}  // namespace qv
