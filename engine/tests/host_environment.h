// SPDX-License-Identifier: MIT
// The floating-point environment of a host process, for running the case
// tables as such a host would call the engine. QV_HOST_FP_ENV names one:
//   traps        every exception unmasked, on the x87 unit and in MXCSR
//   upward, downward, toward_zero   that rounding mode on both units
//   flush        MXCSR's flush-to-zero and denormals-are-zero
//   x87_53, x87_24   that x87 precision (an MSVC-built host runs at 53 bits)
//   hostile      all of these at once: traps, toward zero, flush, 24 bits
// Unset, the tests run in the environment the engine itself uses. Every
// environment but that one also has the masked exception flags raised before
// the call; afterwards the control and status words must be exactly the ones
// the host had.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace qv::test {

#if defined(__x86_64__) || defined(__i386__)

struct HostEnvironment {
    const char *name;
    uint16_t x87_control;
    uint32_t mxcsr;
};

// x87 control word: masks in bits 0-5, precision in 8-9 (11 = 64 bits, 10 =
// 53, 00 = 24), rounding in 10-11 (00 nearest, 01 down, 10 up, 11 toward
// zero). MXCSR: flags in 0-5, DAZ 6, masks 7-12, rounding 13-14, FTZ 15.
inline constexpr HostEnvironment kHostEnvironments[] = {
    {"traps", 0x0340, 0x0000},       {"upward", 0x0B7F, 0x5F80},  {"downward", 0x077F, 0x3F80},
    {"toward_zero", 0x0F7F, 0x7F80}, {"flush", 0x037F, 0x9FC0},   {"x87_53", 0x027F, 0x1F80},
    {"x87_24", 0x007F, 0x1F80},      {"hostile", 0x0C40, 0xE040},
};

inline const HostEnvironment *chosen_host_environment() {
    static const HostEnvironment *chosen = [] {
        const char *name = std::getenv("QV_HOST_FP_ENV");
        if (name == nullptr || *name == '\0')
            return static_cast<const HostEnvironment *>(nullptr);
        for (const HostEnvironment &environment : kHostEnvironments)
            if (std::strcmp(environment.name, name) == 0)
                return &environment;
        ADD_FAILURE() << "unknown QV_HOST_FP_ENV " << name;
        return static_cast<const HostEnvironment *>(nullptr);
    }();
    return chosen;
}

struct X87Environment {
    uint32_t words[7];  // control, status, tag, then the last instruction's pointers
};

struct FullEnvironment {
    X87Environment x87;
    uint32_t mxcsr;
};

// FNSTENV masks every x87 exception after storing: FLDENV puts them back.
inline FullEnvironment read_environment() {
    FullEnvironment environment;
    asm volatile("fnstenv %0\n\tfldenv %0" : "+m"(environment.x87) : : "memory");
    asm volatile("stmxcsr %0" : "=m"(environment.mxcsr) : : "memory");
    return environment;
}

inline void write_environment(const FullEnvironment &environment) {
    asm volatile("ldmxcsr %0" : : "m"(environment.mxcsr) : "memory");
    asm volatile("fldenv %0" : : "m"(environment.x87) : "memory");
}

// Puts the chosen host environment in place for one call into the engine and
// then checks that the call left it exactly as it was; the destructor brings
// back the test's own environment. Nothing between the two may compute in
// floating point.
class AsHost {
public:
    AsHost() : host_(chosen_host_environment()) {
        if (host_ == nullptr)
            return;
        own_ = read_environment();
        FullEnvironment environment = own_;
        const bool traps = (host_->x87_control & 0x3F) != 0x3F;
        environment.x87.words[0] = (environment.x87.words[0] & ~0xFFFFu) | host_->x87_control;
        // Raised flags of masked exceptions only: an unmasked one pending on
        // the x87 unit would trap at the host's own next instruction. The
        // test's own flags (its direct handler calls raise some) go first.
        environment.x87.words[1] &= ~0xFFu;
        if (!traps)
            environment.x87.words[1] |= 0x3F;
        environment.mxcsr = host_->mxcsr | (traps ? 0x00 : 0x3F);
        write_environment(environment);
        set_ = read_environment();
    }
    ~AsHost() {
        if (host_ == nullptr)
            return;
        const FullEnvironment after = read_environment();
        write_environment(own_);
        EXPECT_EQ(after.x87.words[0] & 0xFFFF, set_.x87.words[0] & 0xFFFF)
            << "x87 control word changed in host environment " << host_->name;
        EXPECT_EQ(after.x87.words[1] & 0xFFFF, set_.x87.words[1] & 0xFFFF)
            << "x87 status word changed in host environment " << host_->name;
        EXPECT_EQ(after.mxcsr, set_.mxcsr) << "MXCSR changed in host environment " << host_->name;
    }
    AsHost(const AsHost &) = delete;
    AsHost &operator=(const AsHost &) = delete;

private:
    const HostEnvironment *host_;
    FullEnvironment own_{};
    FullEnvironment set_{};
};

#else

class AsHost {};

#endif

}  // namespace qv::test
