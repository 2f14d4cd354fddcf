// SPDX-License-Identifier: MIT
// Every text the engine accepts runs on a thread with a 64 KiB stack: the
// deepest nesting of each construct (parentheses, calls, brace lists, signs
// and '!' before a level), with the library's costliest functions at the
// bottom, read afresh, compiled and run from the cache.
#include <gtest/gtest.h>

#if defined(_WIN32)
#include <windows.h>
#else
#include <pthread.h>
#endif

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "level_reader.h"
#include "quorvex35.h"
#include "sanitized_build.h"

namespace qv {
namespace {

// The stack the engine promises to need at most, built with optimisation; the
// sanitizers' own frames, and an unoptimised build's, are many times larger.
#if defined(__OPTIMIZE__)
constexpr bool kOptimised = true;
#else
constexpr bool kOptimised = false;
#endif
constexpr std::size_t kStack =
    kSanitizedBuild || !kOptimised ? std::size_t{1} << 20 : std::size_t{64} << 10;

std::string repeated(const std::string &piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// Each construct nested n levels deep (as deep as the engine accepts by
// default), around an innermost text.
std::vector<std::string> deepest_texts(const std::string &inner, int n = kMaxNesting) {
    return {
        repeated("(", n) + inner + repeated(")", n),
        repeated("-!(", n) + inner + repeated(")", n),
        repeated("abs(", n) + inner + repeated(")", n),
        repeated("juliandate(1,2,3,4,", n) + inner + repeated(")", n),
        repeated("{+,", n) + inner + repeated("}", n),
        repeated("{^,1,2,", n) + inner + repeated("}", n),
        repeated("1+2*3^4-5/(", n) + inner + repeated(")", n),
        repeated("max(1,sin({*,2,(-", n / 4) + inner + repeated(")}))", n / 4),
        repeated("atan2(-1,", n) + inner + repeated(")", n),
    };
}

struct Outcome {
    int32_t code = 0;
    double value = 0.0;
};

// Each text three times: read afresh, compiled, run from the cache.
void evaluate_all(const std::vector<std::string> *texts, std::vector<Outcome> *out) {
    double registers[26] = {};
    for (const std::string &text : *texts)
        for (int pass = 0; pass < 3; ++pass) {
            Outcome o;
            o.code = bQuorvex(text.c_str(), registers, 1.5, 2.5, &o.value);
            out->push_back(o);
        }
}

struct Work {
    const std::vector<std::string> *texts;
    std::vector<Outcome> *out;
    bool measure = false;     // paint the stack and measure how deep the calls reach
    std::size_t deepest = 0;  // bytes below the painted area's top that the calls wrote
};

// The stack the calls may use is measured by painting: a frame far larger than
// any call's fills the stack below the caller with a pattern, the calls run,
// and a second frame of the same size finds the lowest byte that is no longer
// the pattern. Windows (and Wine, which reserves at least 1 MiB for any
// thread) needs this: its stack reservation cannot be made small enough to
// fail on its own.
constexpr std::size_t kPainted = 192 << 10;
constexpr unsigned char kPaint = 0xA5;

// The painted bytes are meant to be read back by another frame.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
[[gnu::noinline]] void paint_stack() {
    volatile unsigned char area[kPainted];
    for (std::size_t i = 0; i < kPainted; ++i)
        area[i] = kPaint;
}

[[gnu::noinline]] std::size_t painted_depth_reached() {
    volatile unsigned char area[kPainted];
    std::size_t i = 0;
    while (i < kPainted && area[i] == kPaint)
        ++i;
    return kPainted - i;
}
#pragma GCC diagnostic pop

void run_work(Work *work) {
    if (work->measure)
        paint_stack();
    evaluate_all(work->texts, work->out);
    if (work->measure)
        work->deepest = painted_depth_reached();
}

#if defined(_WIN32)
DWORD WINAPI small_stack_thread(LPVOID context) {
    run_work(static_cast<Work *>(context));
    return 0;
}

void run_on_thread(Work &work, std::size_t stack) {
    HANDLE thread = CreateThread(nullptr, stack, small_stack_thread, &work,
                                 STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}
#else
void *small_stack_thread(void *context) {
    run_work(static_cast<Work *>(context));
    return nullptr;
}

void run_on_thread(Work &work, std::size_t stack) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, stack), 0);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, small_stack_thread, &work), 0);
    pthread_attr_destroy(&attributes);
    ASSERT_EQ(pthread_join(thread, nullptr), 0);
}
#endif

// The innermost texts: the functions whose work is deepest or longest (the
// clock's too, whose first call reads the time zone), a failure, and nothing.
const char *const kInner[] = {
    "x",
    "dfu(3000,3000,1)+dfl(1000,5000,1)+dtu(9999,0.5)+dcl(9999,9000)",
    "dfu(2440,1635448409,1.0068)+dcu(123456,123000)+dtl(2000000,1)",
    "bessel1(5000,4000.5)+bessel2(4000,3999.5)+gamma(150.5)+fact(170)",
    "lequ(3)+sd(5)+variance(4)+mean(26)",
    "juliandate(2024,2,29,12,30)+gregoriandate(2460000)+gregoriandate(2451545)",
    "loctime(1)+utctime(-1)+loctime(-1)",
    "root(27,3)+logxy(2,1024)+hypot(3,4)+scale(1,1000)+splmnt(x)",
    "1/0",
    "",
};

TEST(SmallStack, TheDeepestTextsRunOnA64KiBStack) {
    std::vector<std::string> texts;
    // An innermost text with calls opens one level itself.
    for (const char *inner : kInner)
        for (std::string &text :
             deepest_texts(inner, kMaxNesting - (std::strchr(inner, '(') ? 1 : 0)))
            texts.push_back(std::move(text));
    const std::size_t accepted = texts.size();
    // And every construct a little too deep (four levels, one piece of the
    // mixed form), which is refused with its own code.
    for (const char *inner : {"x", "1/0", ""})
        for (std::string &text : deepest_texts(inner, kMaxNesting + 4))
            texts.push_back(std::move(text));
    std::vector<Outcome> small, large, measured;
    Work limited{&texts, &small};
    run_on_thread(limited, kStack);
    evaluate_all(&texts, &large);
    // The depth the calls reach, on a thread with room for the painting.
    Work painted{&texts, &measured, true};
    run_on_thread(painted, std::size_t{1} << 20);
    std::printf("the deepest texts reached %zu bytes of stack\n", painted.deepest);
    if (!kSanitizedBuild && kOptimised) {
        // What the thread itself takes before its first call (its start and
        // this test's frames) and the thread library's own use stay within
        // the rest of 64 KiB.
        EXPECT_LE(painted.deepest, std::size_t{56} << 10);
    }
    EXPECT_GT(painted.deepest, std::size_t{4} << 10);  // the painting sees the calls at all
    ASSERT_EQ(measured.size(), large.size());
    ASSERT_EQ(small.size(), large.size());
    for (std::size_t i = 0; i < small.size(); ++i) {
        EXPECT_EQ(small[i].code, large[i].code) << texts[i / 3];
        // A text that reads the clock may see it tick between the runs.
        if (texts[i / 3].find("time(") == std::string::npos) {
            EXPECT_EQ(std::memcmp(&small[i].value, &large[i].value, sizeof(double)), 0)
                << texts[i / 3];
        }
    }
    // Every construct's deepest form passes the bound (its functions may still
    // refuse their arguments), and one level more does not.
    for (std::size_t i = 0; i < accepted; ++i)
        EXPECT_NE(large[3 * i].code, CALC_ERR_PAREN) << texts[i];
    for (std::size_t i = 0; i < deepest_texts("x").size(); ++i) {
        if (texts[i].rfind("juliandate", 0) != 0) {
            EXPECT_EQ(large[3 * i].code, CALC_OK) << texts[i];
        }
    }
    for (std::size_t i = accepted; i < texts.size(); ++i)
        EXPECT_EQ(large[3 * i].code, CALC_ERR_PAREN) << texts[i];
}

}  // namespace
}  // namespace qv
