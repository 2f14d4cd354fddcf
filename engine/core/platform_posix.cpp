// The POSIX side of the engine: the lock, a recursive mutex that exists from
// the moment the library is loaded until it is unloaded, and the C library's
// trigonometric routines.
#include <pthread.h>

#include <cmath>

#include "engine_lock.h"
#include "platform_trig.h"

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

double platform_sin(double x) { return std::sin(x); }
double platform_cos(double x) { return std::cos(x); }
double platform_tan(double x) { return std::tan(x); }

}  // namespace qv
