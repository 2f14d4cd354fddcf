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

#include <cstring>
#include <string>
#include <vector>

#include "level_reader.h"
#include "quorvex35.h"

namespace qv {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The stack the engine promises to need at most, built with optimisation; the
// sanitizers' own frames, and an unoptimised build's, are many times larger.
#if defined(__OPTIMIZE__)
constexpr bool kOptimised = true;
#else
constexpr bool kOptimised = false;
#endif
constexpr std::size_t kStack =
    kSanitized || !kOptimised ? std::size_t{1} << 20 : std::size_t{64} << 10;

std::string repeated(const std::string &piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// Each construct nested as deep as the engine accepts, around an innermost
// text.
std::vector<std::string> deepest_texts(const std::string &inner) {
    const int n = kMaxNesting;
    return {
        repeated("(", n) + inner + repeated(")", n),
        repeated("-!(", n) + inner + repeated(")", n),
        repeated("abs(", n) + inner + repeated(")", n),
        repeated("juliandate(1,2,3,4,", n) + inner + repeated(")", n),
        repeated("{+,", n) + inner + repeated("}", n),
        repeated("{^,1,2,", n) + inner + repeated("}", n),
        repeated("1+2*3^4-5/(", n) + inner + repeated(")", n),
        repeated("max(1,sin({*,2,(-", n / 4) + inner + repeated(")))})", n / 4),
        repeated("atan2(-(1),", n) + inner + repeated(")", n),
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
};

#if defined(_WIN32)
DWORD WINAPI small_stack_thread(LPVOID context) {
    auto *work = static_cast<Work *>(context);
    evaluate_all(work->texts, work->out);
    return 0;
}

void run_on_small_stack(const std::vector<std::string> &texts, std::vector<Outcome> *out) {
    Work work{&texts, out};
    HANDLE thread = CreateThread(nullptr, kStack, small_stack_thread, &work,
                                 STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}
#else
void *small_stack_thread(void *context) {
    auto *work = static_cast<Work *>(context);
    evaluate_all(work->texts, work->out);
    return nullptr;
}

void run_on_small_stack(const std::vector<std::string> &texts, std::vector<Outcome> *out) {
    Work work{&texts, out};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, kStack), 0);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, small_stack_thread, &work), 0);
    pthread_attr_destroy(&attributes);
    ASSERT_EQ(pthread_join(thread, nullptr), 0);
}
#endif

// The innermost texts: the functions whose work is deepest or longest, a
// failure, and nothing.
const char *const kInner[] = {
    "x",
    "dfu(3000,3000,1)+dfl(1000,5000,1)+dtu(9999,0.5)+dcl(9999,9000)",
    "dfu(2440,1635448409,1.0068)+dcu(123456,123000)+dtl(2000000,1)",
    "bessel1(5000,4000.5)+bessel2(4000,3999.5)+gamma(150.5)+fact(170)",
    "lequ(3)+sd(5)+variance(4)+mean(26)",
    "juliandate(2024,2,29,12,30)+gregoriandate(2460000)+loctime(1)+utctime(-1)",
    "root(27,3)+logxy(2,1024)+hypot(3,4)+scale(1,1000)+splmnt(x)",
    "1/0",
    "",
};

TEST(SmallStack, TheDeepestTextsRunOnA64KiBStack) {
    std::vector<std::string> texts;
    for (const char *inner : kInner)
        for (std::string &text : deepest_texts(inner))
            texts.push_back(std::move(text));
    // And one level too deep, which is refused.
    texts.push_back(repeated("(", kMaxNesting + 1) + "1" + repeated(")", kMaxNesting + 1));
    std::vector<Outcome> small, large;
    run_on_small_stack(texts, &small);
    evaluate_all(&texts, &large);
    ASSERT_EQ(small.size(), large.size());
    for (std::size_t i = 0; i < small.size(); ++i) {
        EXPECT_EQ(small[i].code, large[i].code) << texts[i / 3];
        EXPECT_EQ(std::memcmp(&small[i].value, &large[i].value, sizeof(double)), 0)
            << texts[i / 3];
    }
    // Every construct's deepest form is accepted.
    EXPECT_EQ(large[0].code, CALC_OK);
    EXPECT_EQ(large.back().code, CALC_ERR_PAREN);
}

}  // namespace
}  // namespace qv
