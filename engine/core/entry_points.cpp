// SPDX-License-Identifier: MIT
// The two exported entry points. Both do the same per-call set-up and turn the
// evaluator's outcome into one result code and a value that is 0.0 on error.
#include "evaluator.h"
#include "fp_environment.h"
#include "quorvex35.h"
#include "text_cache.h"
#include "thread_state.h"

namespace {

// The body both entries share, inlined into each: the flat entry reaches it
// without a second call through the exported (and interposable) Quorvex. The
// per-call rows are written by the cache, and only for a text read afresh.
template <int32_t (*kEvaluate)(CalcRequest *)>
[[gnu::always_inline]] inline int32_t evaluate_request(CalcRequest *request) {
    if (!request->text) {
        request->value = 0.0;
        return CALC_OK;
    }
    const char *position = request->text;
    request->cursor = &position;
    request->depth = 0;
    int32_t code = kEvaluate(request);
    code = qv::complete_text(code, request->depth, position);
    if (code != CALC_OK)
        request->value = 0.0;
    // The working position lives in this frame: leave no pointer to it behind.
    request->cursor = nullptr;
    return code;
}

// Every call of the flat entry but the recent text's: a text the cache holds
// runs out of line (the recent text's run stays the only copy of the runner
// in the entry), any other is read afresh.
[[gnu::always_inline]] inline int32_t other_call(const qv::EnvironmentReading &reading,
                                                 const char *text, double *memory, double x,
                                                 double y, double *result) {
    // Nothing since the reading has touched the environment: the text
    // comparison uses integer instructions alone.
    const qv::EngineEnvironment environment(reading);
    // Another text the cache holds runs as the recent one does; a text it
    // does not hold (or not yet) is read afresh.
    if (text) {
        const int32_t code = qv::run_cached_text(text, memory, x, y, result);
        if (code != qv::kReadAfresh)
            return code;
    }
    CalcRequest request{};
    request.text = text;
    request.memory = memory;
    request.x = x;
    request.y = y;
    int32_t code = evaluate_request<qv::evaluate_afresh>(&request);
    if (result)
        *result = code == CALC_OK ? request.value : 0.0;
    return code;
}

}  // namespace

// Each entry computes in the engine's floating-point environment and in the
// calling thread's own state: no floating-point instruction of it runs in
// another environment, no state of another thread is touched.
extern "C" QV_API int32_t Quorvex(CalcRequest *request) {
    if (!request)
        return CALC_ERR_SYNTAX;
    const qv::EngineEnvironment environment;
    [[maybe_unused]] const qv::ThreadStateForCall thread;
    return evaluate_request<qv::evaluate_cached>(request);
}

extern "C" QV_API int32_t QV_STDCALL bQuorvex(const char *text, double *memory, double x, double y,
                                              double *result) {
    // A plot sends one text again and again: its run needs no request of
    // the caller's making and no look at where the reading stopped, and it
    // runs only in the engine's environment, which it then need not set.
    const qv::EnvironmentReading reading;
    [[maybe_unused]] const qv::ThreadStateForCall thread;
    if (text) {
        if (qv::cache_detail::Entry *entry = qv::recent_entry_for(text, reading)) {
            double value;
            const int32_t code = qv::run_recent_text(*entry, memory, x, y, &value);
            if (result)
                *result = value;
            return code;
        }
    }
    return other_call(reading, text, memory, x, y, result);
}
