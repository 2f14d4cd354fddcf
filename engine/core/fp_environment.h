// SPDX-License-Identifier: MIT
// The floating-point environment the engine computes in: every exception
// masked, rounding to nearest, no flushing of subnormals, and on the x87 unit
// 64-bit significands. A host may run with traps enabled (a trap would kill
// it on an ordinary overflow), another rounding mode or a shorter x87
// precision (either would change results). Each entry checks the caller's
// environment, and only when it differs saves it, sets the engine's and puts
// the caller's back exactly, flags included, before returning.
#pragma once

#include <cstdint>

#if !defined(__x86_64__) && !defined(__i386__)
#include <cfenv>
#endif

namespace qv {

#if defined(__x86_64__) || defined(__i386__)

// The control bits of the x87 control word: exception masks, precision and
// rounding. The engine's: all masked, 64-bit significands, to nearest.
inline constexpr uint16_t kX87ControlBits = 0x0F3F;
inline constexpr uint16_t kEngineX87Control = 0x037F;

#if defined(__SSE__)
// MXCSR without its six exception flags: denormals-are-zero, the masks,
// rounding and flush-to-zero. The engine's: all masked, to nearest, neither
// flush.
inline constexpr uint32_t kMxcsrControlBits = 0xFFC0;
inline constexpr uint32_t kEngineMxcsr = 0x1F80;
#endif

// The x87 environment as FNSTENV stores it: control, status and tag words
// and the last instruction's pointers.
struct X87Environment {
    uint32_t words[7];
};

struct CallerEnvironment {
    X87Environment x87;
#if defined(__SSE__)
    uint32_t mxcsr;
#endif
};

// Out of line: the usual caller never needs them.
[[gnu::noinline, gnu::cold]] inline void enter_engine_environment(CallerEnvironment *saved) {
    // FNSTENV also masks every x87 exception; FNCLEX then drops the caller's
    // pending flags, which an unmasked one would otherwise raise in the
    // engine's first x87 instruction.
    asm volatile("fnstenv %0\n\tfnclex" : "=m"(saved->x87) : : "memory");
    const uint16_t control = kEngineX87Control;
    asm volatile("fldcw %0" : : "m"(control) : "memory");
#if defined(__SSE__)
    asm volatile("stmxcsr %0" : "=m"(saved->mxcsr) : : "memory");
    const uint32_t mxcsr = kEngineMxcsr;
    asm volatile("ldmxcsr %0" : : "m"(mxcsr) : "memory");
#endif
}

[[gnu::noinline, gnu::cold]] inline void leave_engine_environment(const CallerEnvironment *saved) {
#if defined(__SSE__)
    asm volatile("ldmxcsr %0" : : "m"(saved->mxcsr) : "memory");
#endif
    // Control and status words both: the flags the engine raised go, the
    // caller's come back.
    asm volatile("fldenv %0" : : "m"(saved->x87) : "memory");
}

#else

// Elsewhere through <cfenv>: rounding (and with glibc the traps) is checked, and the whole
// environment is set to the default one when it differs.
using CallerEnvironment = std::fenv_t;

inline bool in_engine_environment() {
#if defined(__GLIBC__)
    if (fegetexcept() != 0)  // traps enabled
        return false;
#endif
    return std::fegetround() == FE_TONEAREST;
}

[[gnu::noinline, gnu::cold]] inline void enter_engine_environment(CallerEnvironment *saved) {
    std::fegetenv(saved);
    std::fesetenv(FE_DFL_ENV);
}

[[gnu::noinline, gnu::cold]] inline void leave_engine_environment(const CallerEnvironment *saved) {
    std::fesetenv(saved);
}

#endif

// The caller's control words, read as the call begins and tested later: the
// flat entry compares the text used last meanwhile, with integer
// instructions only, which neither the environment changes nor can trap. On
// the machines measured, STMXCSR alone took about 4 ns; tested later, its
// result is there by the time it is needed.
class EnvironmentReading {
public:
#if defined(__x86_64__) || defined(__i386__)
    EnvironmentReading() {
        asm volatile("fnstcw %0" : "=m"(control_));
#if defined(__SSE__)
        asm volatile("stmxcsr %0" : "=m"(mxcsr_));
#endif
    }
    // The control bits that differ from the engine's, of both units in one
    // word, so that the usual call takes one test and one branch.
    bool is_engines() const {
        uint32_t differ = (control_ ^ kEngineX87Control) & kX87ControlBits;
#if defined(__SSE__)
        static_assert((kEngineMxcsr & kMxcsrControlBits) == kEngineMxcsr,
                      "the engine's MXCSR has no flag set");
        differ |= (mxcsr_ ^ kEngineMxcsr) & kMxcsrControlBits;
#endif
        return differ == 0;
    }

private:
    uint16_t control_;
#if defined(__SSE__)
    uint32_t mxcsr_;
#endif
#else
    EnvironmentReading() : same_(in_engine_environment()) {}
    bool is_engines() const { return same_; }

private:
    bool same_;
#endif
};

// Held by each entry for the whole call.
class EngineEnvironment {
public:
    explicit EngineEnvironment(const EnvironmentReading &reading = EnvironmentReading())
        : differs_(!reading.is_engines()) {
        if (differs_)
            enter_engine_environment(&saved_);
    }
    ~EngineEnvironment() {
        if (differs_)
            leave_engine_environment(&saved_);
    }
    EngineEnvironment(const EngineEnvironment &) = delete;
    EngineEnvironment &operator=(const EngineEnvironment &) = delete;

private:
    bool differs_;
    CallerEnvironment saved_;
};

}  // namespace qv
