// The engine lock on POSIX: a recursive mutex that exists from the moment the
// library is loaded until it is unloaded.
#include <pthread.h>

#include "engine_lock.h"

namespace qv {
namespace {

pthread_mutex_t lock;

__attribute__((constructor)) void create_engine_lock() {
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&lock, &attributes);
    pthread_mutexattr_destroy(&attributes);
}

__attribute__((destructor)) void destroy_engine_lock() { pthread_mutex_destroy(&lock); }

}  // namespace

void engine_lock() { pthread_mutex_lock(&lock); }

void engine_unlock() { pthread_mutex_unlock(&lock); }

}  // namespace qv
