// Running a compiled text: every instruction computes what the evaluator
// computes at that point of the text, with the same operator functions, the
// same handlers and the same settle; the first failure ends the run.
#include "compiled_program.h"
#include "engine_lock.h"
#include "level_reader.h"
#include "math_error.h"
#include "operator_arithmetic.h"
#include "settle.h"

namespace qv {
namespace {

// The lock guards the pending math error, which only handlers and '^' touch:
// a run that has neither takes it not at all, any other takes it once.
class RunLock {
public:
    explicit RunLock(bool take) : held_(take) {
        if (held_)
            engine_lock();
    }
    ~RunLock() {
        if (held_)
            engine_unlock();
    }
    RunLock(const RunLock &) = delete;
    RunLock &operator=(const RunLock &) = delete;

private:
    const bool held_;
};

// The right operand is read before the result is stored: the result may go
// to the slot it came from.
template <typename Function>
[[gnu::always_inline]] inline int32_t binary(Function function, double *v, const Instruction &in) {
    const double right = v[in.b];
    double left = v[in.a];
    const int32_t code = function(&left, right);
    v[in.dst] = left;
    return code;
}

}  // namespace

int32_t run_program(CompiledProgram &program, CalcRequest *request) {
    double *const v = program.values.data();
    v[kSlotX] = request->x;
    v[kSlotY] = request->y;
    const int32_t start_depth = request->depth;
    RunLock lock(program.takes_lock);
    for (const Instruction *in = program.code.data();; ++in) {
        int32_t code = CALC_OK;
        switch (in->op) {
        case Op::kAdd: code = binary(op_add, v, *in); break;
        case Op::kSubtract: code = binary(op_subtract, v, *in); break;
        case Op::kMultiply: code = binary(op_multiply, v, *in); break;
        case Op::kDivide: code = binary(op_divide, v, *in); break;
        case Op::kPower:
            if (in->settle & kClearPending)
                clear_math_error();
            code = binary(op_power, v, *in);
            break;
        case Op::kBinary: {
            const char op = static_cast<char>(in->code);
            code = binary([op](double *left, double right) { return apply_operator(op, left, right); }, v, *in);
            break;
        }
        case Op::kFold: code = binary(in->fold, v, *in); break;
        case Op::kMove: v[in->dst] = v[in->a]; break;
        case Op::kPrefix: v[in->dst] = with_prefix(v[in->a], in->code); break;
        case Op::kCheck: code = finite_or_overflow(v[in->a]); break;
        case Op::kRegister:
            if (request->memory)
                v[in->dst] = request->memory[in->code];
            else
                code = CALC_ERR_MEMORY;
            break;
        case Op::kCall: {
            clear_math_error();
            int32_t status = CALC_OK;
            const long double result = in->handler(v + in->a, &status);
            v[in->dst] = static_cast<double>(result);
            code = status;
            break;
        }
        case Op::kListCall: {
            clear_math_error();
            int32_t status = CALC_OK;
            const long double result = in->list_handler(request, v + in->a, &status);
            v[in->dst] = static_cast<double>(result);
            code = status;
            break;
        }
        case Op::kFail: code = in->failure; break;
        case Op::kEnd:
            request->value = v[in->a];
            request->depth = start_depth + program.end_depth;
            *request->cursor += program.end_offset;
            return CALC_OK;
        }
        if (code == CALC_OK && (in->settle & (kSettleFinite | kSettlePending)))
            code = in->settle & kSettlePending ? settle(v[in->dst]) : finite_or_overflow(v[in->dst]);
        if (code != CALC_OK) {
            request->depth = start_depth + in->depth;
            return code;
        }
    }
}

}  // namespace qv
