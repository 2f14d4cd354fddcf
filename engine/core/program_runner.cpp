// Running a compiled text: the computing half of the evaluator. Every action
// computes what the interpreter computes at that point of the text, with the
// same functions and the same tests of the result; the first failure ends
// the run.
#include <cmath>

#include "compiled_program.h"
#include "handler.h"
#include "integer_conv.h"
#include "math_error.h"
#include "operator_arithmetic.h"
#include "operators.h"

namespace qv {
namespace {

// The evaluator's one place where a computed value becomes an error.
int32_t settle(double value) {
    if (int32_t code = pending_math_error())
        return code;
    return std::isfinite(value) ? CALC_OK : CALC_ERR_OVERFLOW;
}

double with_prefix(double value, uint8_t prefix) {
    if (prefix & kPrefixNot)
        value = value == 0.0 ? 1.0 : 0.0;
    if (prefix & kPrefixNegate)
        value = -value;
    return value;
}

int32_t truth(double *left, bool holds) {
    *left = holds ? 1.0 : 0.0;
    return CALC_OK;
}

int32_t assign(double *left, double value) {
    *left = value;
    return CALC_OK;
}

double from_bits(uint32_t bits) { return static_cast<double>(bits); }

// What reduce's level functions, and its final pass of '|', do for code. The
// plain arithmetic is the operators' own, written out here so that a level's
// running value can stay in a register; pow and fmod, which the library
// computes, are called as they are.
int32_t apply(char code, double *left, double right) {
    const double a = *left;
    switch (code) {
    case kPower: return op_power(left, right);
    case kRemainder: return op_remainder(left, right);
    case kMultiply: return assign(left, right * a);
    case kDivide: return right == 0.0 ? CALC_ERR_DIV_ZERO : assign(left, a / right);
    case kAdd: return assign(left, right + a);
    case kSubtract: return assign(left, a - right);
    case kShiftLeft: return assign(left, from_bits(to_uint32(a) << (to_uint32(right) % 32)));
    case kShiftRight: return assign(left, from_bits(to_uint32(a) >> (to_uint32(right) % 32)));
    case kLess: return truth(left, a < right);
    case kGreater: return truth(left, a > right);
    case kLessEqual: return truth(left, a <= right);
    case kGreaterEqual: return truth(left, a >= right);
    case kEqual: return truth(left, a == right);
    case kNotEqual: return truth(left, a != right);
    case kBitAnd: return assign(left, from_bits(to_uint32(right) & to_uint32(a)));
    case kBitXor: return assign(left, from_bits(to_uint32(right) ^ to_uint32(a)));
    case kBitOr: return assign(left, from_bits(to_uint32(right) | to_uint32(a)));
    default: return CALC_ERR_SYNTAX;  // the not code: "1!+2"
    }
}

// The slot that the last steps wrote is kept in a local until a step writes
// another one; a step reads its right operand only after that store.
int32_t reduce_level(const Step *step, int count, double *operands) {
    clear_math_error();
    double *slot = operands;
    double value = *slot;
    for (const Step *end = step + count; step != end; ++step) {
        if (&operands[step->left] != slot) {
            *slot = value;
            slot = &operands[step->left];
            value = *slot;
        }
        if (int32_t code = apply(step->code, &value, operands[step->right]))
            return code;
    }
    *slot = value;
    return settle(operands[0]);
}

int32_t call_row(const Keyword *row, double *top, int count, CalcRequest *request, double *value) {
    double args[kMaxArgs] = {};
    for (int k = 0; k < count; ++k)
        args[k] = top[k];
    clear_math_error();
    int32_t status = CALC_OK;
    long double result = row->argc < 0 ? row->list_handler(request, args, &status)
                                       : row->handler(args, &status);
    *value = static_cast<double>(result);
    return status != CALC_OK ? status : settle(*value);
}

}  // namespace

int32_t run_program(const CompiledProgram &program, CalcRequest *request, double *stack) {
    const int32_t start_depth = request->depth;
    double *sp = stack;  // the next free value
    int32_t code = CALC_OK;
    const Instruction *in = program.instructions.data();
    for (;; ++in) {
        switch (in->action) {
        case Action::kPushConstant:
            *sp++ = in->constant;
            continue;
        case Action::kPushRow:
            *sp++ = with_prefix(*in->row_value, in->prefix);
            continue;
        case Action::kPushRegister:
            if (!request->memory) {
                code = CALC_ERR_MEMORY;
                break;
            }
            *sp++ = with_prefix(request->memory[in->count], in->prefix);
            continue;
        case Action::kCall: {
            sp -= in->count;
            double value = 0.0;
            if ((code = call_row(in->row, sp, in->count, request, &value)))
                break;
            *sp++ = with_prefix(value, in->prefix);
            continue;
        }
        case Action::kReduce: {
            double *operands = sp - in->count;
            // data(), not [ ]: a level of one operand has no steps, and a text
            // without operators none at all.
            if ((code = reduce_level(program.steps.data() + in->first_step, in->steps, operands)))
                break;
            operands[0] = with_prefix(operands[0], in->prefix);
            sp = operands + 1;
            continue;
        }
        case Action::kFold: {
            --sp;
            if ((code = in->fold(sp - 1, *sp)))
                break;
            sp[-1] = with_prefix(sp[-1], in->prefix);
            continue;
        }
        case Action::kPrefix:
            sp[-1] = with_prefix(sp[-1], in->prefix);
            continue;
        case Action::kFail:
            code = in->code;
            break;
        case Action::kEnd:
            request->value = stack[0];
            request->depth = start_depth + program.end_depth;
            *request->cursor += program.end_offset;
            return CALC_OK;
        }
        break;
    }
    request->depth = start_depth + in->depth;
    return code;
}

}  // namespace qv
