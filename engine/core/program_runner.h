// SPDX-License-Identifier: MIT
// Running a compiled text: every instruction computes what the evaluator
// computes at that point of the text, with the same operator functions, the
// same handlers and the same settle; the first failure ends the run. Inline,
// for the text cache, whose every hit ends here.
#pragma once

#include "compiled_program.h"
#include "level_reader.h"
#include "math_error.h"
#include "operator_arithmetic.h"
#include "quorvex35.h"
#include "settle.h"

namespace qv {
namespace run_detail {

// An operand of an arithmetic instruction: from the register when the
// instruction is marked so (compiled_program.h says why), else from its slot.
[[gnu::always_inline]] inline double operand(const double *v, uint16_t slot, bool from_product,
                                             bool from_previous, double product, double previous) {
    return from_product ? product : from_previous ? previous : v[slot];
}

template <typename Function>
[[gnu::always_inline]] inline int32_t binary(Function function, const double *v,
                                             const Instruction &in, double product, double *value) {
    const double right =
        operand(v, in.b, in.carry & kBFromProduct, in.carry & kBFromPrevious, product, *value);
    *value = operand(v, in.a, in.carry & kAFromProduct, in.carry & kAFromPrevious, product, *value);
    return function(value, right);
}

// kMultiply's step over a kProductThen instruction's product slots.
[[gnu::always_inline]] inline double product(double *v, const Instruction &in) {
    double value = v[in.product.a];
    op_multiply(&value, v[in.product.b]);
    v[in.product.dst] = value;
    return value;
}

}  // namespace run_detail

// Runs program for the request (its x and y in the request). The outcome is
// evaluate()'s on the same text, though no per-call row is written: the code,
// request->value on success, the position after the text read (through
// request->cursor) and request->depth. The program's values are its
// scratch: one run at a time.
//
// Each instruction's value stays in a register from its computation through
// its store and its test. The pending math error is cleared once, as the run
// starts: every call that may set it is followed by its settle before any
// other call, and a pending error found there ends the run, so it is clear
// before each of them as if cleared there.
//
// run_on is the same with the call's inputs given apart and the result in
// *result; without a position (the flat entry's run) request is null, and a
// list handler, which reads nothing of a request but its registers, gets
// one made for it.
template <bool kWithPosition>
[[gnu::always_inline]] inline int32_t run_on(const ProgramRun &program, CalcRequest *request,
                                             double x, double y, double *memory, double *result) {
    using namespace run_detail;
    double *const v = program.values;
    v[kSlotX] = x;
    v[kSlotY] = y;
    int32_t start_depth = 0;
    if constexpr (kWithPosition)
        start_depth = request->depth;
    if (program.notes_range_errors)
        clear_math_error();
    const Instruction *in = program.code;
    int32_t code = CALC_OK;
    // The range errors of the '^' of the level being reduced, kept here rather
    // than as the pending error: no call comes between them and the level's
    // settle, and one found there ends the run, so it is clear at each level.
    bool level_range_error = false;
    // The value the instruction before computed, kept for the next one.
    double value = 0.0;
    for (;; ++in) {
        switch (in->op) {
        case Op::kAdd:
            code = binary(op_add, v, *in, 0.0, &value);
            break;
        case Op::kSubtract:
            code = binary(op_subtract, v, *in, 0.0, &value);
            break;
        case Op::kMultiply:
            code = binary(op_multiply, v, *in, 0.0, &value);
            break;
        case Op::kDivide:
            code = binary(op_divide, v, *in, 0.0, &value);
            break;
        case Op::kProductThenAdd:
            code = binary(op_add, v, *in, product(v, *in), &value);
            break;
        case Op::kProductThenSubtract:
            code = binary(op_subtract, v, *in, product(v, *in), &value);
            break;
        case Op::kProductThenMultiply:
            code = binary(op_multiply, v, *in, product(v, *in), &value);
            break;
        case Op::kPower: {
            bool range_error;
            if (!(in->carry & kAFromPrevious))
                value = v[in->a];
            code = op_power_ranged(&value, v[in->b], &range_error);
            level_range_error |= range_error;
            break;
        }
        case Op::kPowerWhole: {
            bool range_error;
            if (!(in->carry & kAFromPrevious))
                value = v[in->a];
            value = library_power(value, v[in->b], &range_error);
            level_range_error |= range_error;
            break;
        }
        case Op::kBinary: {
            const char op = static_cast<char>(in->code);
            code =
                binary([op](double *left, double right) { return apply_operator(op, left, right); },
                       v, *in, 0.0, &value);
            break;
        }
        case Op::kFold: {
            // Its own variable, so that value's address never leaves the loop.
            double accumulator = v[in->a];
            code = in->fold(&accumulator, v[in->b]);
            value = accumulator;
            break;
        }
        case Op::kMove:
            value = v[in->a];
            break;
        case Op::kPrefix:
            value = with_prefix(v[in->a], in->code);
            break;
        case Op::kCheck:
            if ((code = finite_or_overflow(v[in->a])))
                goto failed;
            continue;
        case Op::kRegister:
            if (!memory) {
                code = CALC_ERR_MEMORY;
                goto failed;
            }
            value = memory[in->code];
            break;
        case Op::kCall: {
            if (in->settle & kTakeArgument) {
                if ((in->settle & kTestArgument) && (code = finite_or_overflow(v[in->b])))
                    goto failed;
                v[in->a] = v[in->b];
            }
            int32_t status = CALC_OK;
            value = static_cast<double>(in->handler(v + in->a, &status));
            code = status;
            break;
        }
        case Op::kCallDouble: {
            double argument = v[in->a];
            if (in->settle & kTakeArgument) {
                argument = v[in->b];
                if ((in->settle & kTestArgument) && (code = finite_or_overflow(argument)))
                    goto failed;
                v[in->a] = argument;
            }
            value = in->routine(argument);
            break;
        }
        case Op::kListCall: {
            int32_t status = CALC_OK;
            if constexpr (kWithPosition) {
                value = static_cast<double>(in->list_handler(request, v + in->a, &status));
            } else {
                // x and y from their slots, which no instruction writes: the
                // arguments would stay live across every call of the run.
                CalcRequest made{};
                made.memory = memory;
                made.x = v[kSlotX];
                made.y = v[kSlotY];
                value = static_cast<double>(in->list_handler(&made, v + in->a, &status));
            }
            code = status;
            break;
        }
        case Op::kFail:
            code = in->failure;
            goto failed;
        case Op::kEnd:
            value = v[in->a];
            goto finished;
        default:
            __builtin_unreachable();
        }
        if (code != CALC_OK)
            goto failed;
        v[in->dst] = value;
        // Both rarer tests come with the finiteness test.
        if (in->settle & (kSettlePending | kSettleRange)) {
            if (in->settle & kSettlePending)
                code = settle(value);
            else
                code = level_range_error ? CALC_ERR_OVERFLOW : finite_or_overflow(value);
            if (code != CALC_OK)
                goto failed;
        } else if ((in->settle & kSettleFinite) && (code = finite_or_overflow(value))) {
            goto failed;
        }
        if (in->settle & kFinish)
            break;
    }
finished:
    *result = value;
    if constexpr (kWithPosition) {
        request->depth = start_depth + program.end_depth;
        *request->cursor += program.end_offset;
    }
    return CALC_OK;
failed:
    if constexpr (kWithPosition)
        request->depth = start_depth + in->depth;
    return code;
}

[[gnu::always_inline]] inline int32_t run_program(const ProgramRun &program, CalcRequest *request) {
    return run_on<true>(program, request, request->x, request->y, request->memory, &request->value);
}

}  // namespace qv
