// The reading half of the evaluator, on its own: it walks the text exactly as
// evaluate, call_keyword, fold_list and read_operand walk it, and where they
// would compute it emits the action instead. The first error the reading
// meets becomes a final kFail at that point, so a run meets every error that
// an earlier operand or call raises first, as the interpreter does.
#include <cstdlib>

#include "char_class.h"
#include "compiled_program.h"
#include "evaluator.h"
#include "handler.h"
#include "operand_reader.h"
#include "token.h"

namespace qv {
namespace {

// A level as the reading sees it: how many operands, and their codes.
struct LevelShape {
    char ops[kMaxPendingOperators];
    int nvals = 0;
    int nops = 0;
};

struct PrecedenceLevel {
    OpCode codes[4];
    int count;

    bool has(char code) const {
        for (int i = 0; i < count; ++i)
            if (codes[i] == code)
                return true;
        return false;
    }
};

// ORDER: the precedence levels of reduce, from the one that binds tightest;
// '|' is left for the final pass.
constexpr PrecedenceLevel kLevels[] = {
    {{kPower}, 1},
    {{kRemainder, kMultiply, kDivide}, 3},
    {{kAdd, kSubtract}, 2},
    {{kShiftLeft, kShiftRight}, 2},
    {{kLess, kGreater, kLessEqual, kGreaterEqual}, 4},
    {{kEqual, kNotEqual}, 2},
    {{kBitAnd}, 1},
    {{kBitXor}, 1},
};
static_assert(std::size(kLevels) == 8, "eight levels before the final pass");

class Compiler {
public:
    Compiler(const char *text, CompiledProgram *out) : text_(text), p_(text), out_(out) {}

    void run() {
        if (level() != CALC_OK)
            return;
        out_->end_offset = static_cast<uint32_t>(p_ - text_);
        out_->end_depth = depth_;
        emit(Instruction(Action::kEnd));
    }

private:
    const char *const text_;
    const char *p_;
    CompiledProgram *out_;
    int depth_ = 0;
    int open_levels_ = 0;
    int stack_ = 0;

    void emit(Instruction instruction) {
        instruction.depth = depth_;
        out_->instructions.push_back(instruction);
    }

    void stack_change(int delta) {
        stack_ += delta;
        if (stack_ > out_->max_stack)
            out_->max_stack = stack_;
    }

    int32_t fail(int32_t code) {
        Instruction instruction(Action::kFail);
        instruction.code = code;
        emit(instruction);
        return code;
    }

    void push_constant(double value) {
        Instruction instruction(Action::kPushConstant);
        instruction.constant = value;
        emit(instruction);
        stack_change(+1);
    }

    void skip_space() {
        while (is_space(*p_))
            ++p_;
    }

    // The prefixes go to the action that made the operand: a number takes
    // them at once, since applying them to a constant has no effect to keep.
    void apply_prefix(uint8_t prefix) {
        if (prefix == kNoPrefix)
            return;
        Instruction &last = out_->instructions.back();
        if (last.action == Action::kPushConstant) {
            double value = last.constant;
            if (prefix & kPrefixNot)
                value = value == 0.0 ? 1.0 : 0.0;
            if (prefix & kPrefixNegate)
                value = -value;
            last.constant = value;
        } else if (last.prefix == kNoPrefix) {
            last.prefix = prefix;
        } else {
            Instruction own(Action::kPrefix);
            own.prefix = prefix;
            emit(own);
        }
    }

    // push_operand of the evaluator, on the codes alone.
    int32_t push_operand(LevelShape *level) {
        if (level->nvals >= kMaxOperands)
            return fail(CALC_ERR_TOO_MANY);
        uint8_t prefix = kNoPrefix;
        if (level->nops > 0 && level->ops[level->nops - 1] == kNot) {
            prefix |= kPrefixNot;
            --level->nops;
        }
        if (level->nops - 1 == level->nvals) {
            char sign = level->ops[level->nops - 1];
            if (sign == kAdd) {
                --level->nops;
            } else if (sign == kSubtract) {
                prefix |= kPrefixNegate;
                --level->nops;
            }
        }
        if (level->nvals != level->nops)
            return fail(CALC_ERR_SYNTAX);
        apply_prefix(prefix);
        ++level->nvals;
        return CALC_OK;
    }

    // reduce's order of work, worked out on slot numbers: which slots each
    // application combines, up to the first '!' the scan of the first level
    // meets.
    void plan(const LevelShape &level, Instruction *reduction) {
        char codes[kMaxPendingOperators];
        uint8_t slots[kMaxOperands];
        int nops = level.nops;
        for (int i = 0; i < nops; ++i)
            codes[i] = level.ops[i];
        for (int i = 0; i < level.nvals; ++i)
            slots[i] = static_cast<uint8_t>(i);
        std::vector<Step> &steps = out_->steps;
        reduction->first_step = static_cast<uint32_t>(steps.size());
        auto finish = [&] { reduction->steps = static_cast<uint8_t>(steps.size() - reduction->first_step); };
        for (const PrecedenceLevel &members : kLevels) {
            int j = 0;
            while (j < nops) {
                if (codes[j] == kNot) {
                    steps.push_back({kNot, slots[j], slots[j + 1]});
                    return finish();
                }
                if (!members.has(codes[j])) {
                    ++j;
                    continue;
                }
                steps.push_back({codes[j], slots[j], slots[j + 1]});
                for (int k = j + 1; k + 1 <= nops; ++k)
                    slots[k] = slots[k + 1];
                for (int k = j; k + 1 < nops; ++k)
                    codes[k] = codes[k + 1];
                --nops;
            }
        }
        for (int i = 0; i < nops; ++i)
            if (codes[i] == kBitOr)
                steps.push_back({kBitOr, slots[0], slots[i + 1]});
        finish();
    }

    int32_t finish_level(const LevelShape &level) {
        if (level.nvals == 0 && level.nops == 0) {
            push_constant(0.0);
            return CALC_OK;
        }
        if (level.nops >= level.nvals)
            return fail(CALC_ERR_SYNTAX);
        Instruction reduction(Action::kReduce);
        reduction.count = static_cast<uint8_t>(level.nvals);
        plan(level, &reduction);
        emit(reduction);
        stack_change(1 - level.nvals);
        return CALC_OK;
    }

    // evaluate: one level, up to the NUL, ')', ',' or '}' that ends it.
    int32_t level() {
        struct Guard {
            int &open;
            explicit Guard(int &counter) : open(++counter) {}
            ~Guard() { --open; }
        } guard(open_levels_);
        if (open_levels_ - 1 > kMaxNesting)
            return fail(CALC_ERR_PAREN);
        if (*p_ == '\0') {
            push_constant(0.0);
            return CALC_OK;
        }
        LevelShape shape;
        while (*p_ != '\0') {
            char ch = *p_;
            if (is_space(ch)) {
                ++p_;
                continue;
            }
            if (ch == ',' || ch == '}')
                break;
            if (ch == ')') {
                if (--depth_ < 0)
                    return fail(CALC_ERR_PAREN);
                break;
            }
            if (ch == '(') {
                ++p_;
                ++depth_;
                if (int32_t code = level())
                    return code;
                if (int32_t code = push_operand(&shape))
                    return code;
                if (*p_ != '\0')
                    ++p_;
                continue;
            }
            if (ch == '{') {
                if (int32_t code = fold())
                    return code;
                if (int32_t code = push_operand(&shape))
                    return code;
                continue;
            }
            if (int32_t code = scan(&shape); code != CALC_ERR_SYNTAX) {
                if (code == CALC_OK)
                    continue;
                return fail(code);
            }
            if (int32_t code = operand())
                return code;
            if (int32_t code = push_operand(&shape))
                return code;
        }
        return finish_level(shape);
    }

    // The operator scanner itself: it only reads, and moves the position.
    int32_t scan(LevelShape *shape) {
        CalcRequest reader{};
        reader.cursor = &p_;
        return scan_operator(&reader, &shape->nops, shape->ops);
    }

    // read_operand: the token decides between a register, a keyword and a
    // number. Numbers are left to the operand reader itself, which for such a
    // token reads and takes no other action.
    int32_t operand() {
        const char *start = p_;
        char token[kTokenLength + 1];
        int length = 0;
        for (; *p_ && !is_delim(*p_) && length < kTokenLength; ++p_)
            if (!is_space(*p_))
                token[length++] = *p_;
        token[length] = '\0';
        if (length == 0)
            return fail(CALC_ERR_SYNTAX);
        skip_space();
        if (length == kTokenLength && *p_ && !is_delim(*p_))
            return fail(CALC_ERR_TOO_LONG);
        if (!is_digit(token[0])) {
            // Any register array tells a reference from a malformed one.
            static constexpr double kProbe[26] = {};
            double ignored = 0.0;
            int32_t code = read_memory_ref(token, kProbe, &ignored);
            if (code == CALC_OK) {
                Instruction instruction(Action::kPushRegister);
                instruction.count = static_cast<uint8_t>(ascii_upper(token[1]) - 'A');
                emit(instruction);
                stack_change(+1);
                return CALC_OK;
            }
            if (code != kNotAReference)
                return fail(code);
            if (const Keyword *row = find_keyword(token))
                return keyword(row);
        }
        CalcRequest reader{};
        p_ = start;
        reader.cursor = &p_;
        if (int32_t code = read_operand(&reader))
            return fail(code);
        push_constant(reader.value);
        return CALC_OK;
    }

    // call_keyword, the position standing after the name and its blanks.
    int32_t keyword(const Keyword *row) {
        if (row->argc == 0) {
            Instruction instruction(Action::kPushRow);
            instruction.row_value = &row->value;
            emit(instruction);
            stack_change(+1);
            return CALC_OK;
        }
        if (*p_ != '(')
            return fail(CALC_ERR_ARGS);
        ++p_;
        ++depth_;
        const int count = std::abs(row->argc);
        for (int k = 0; k < count; ++k) {
            if (int32_t code = level())
                return code;
            if (*p_ != (k == count - 1 ? ')' : ','))
                return fail(CALC_ERR_ARGS);
            ++p_;
        }
        Instruction call(Action::kCall);
        call.row = row;
        call.count = static_cast<uint8_t>(count);
        emit(call);
        stack_change(1 - count);
        return CALC_OK;
    }

    // fold_list, entered on '{'.
    int32_t fold() {
        ++p_;
        skip_space();
        FoldFunction function = find_fold(*p_);
        if (!function)
            return fail(CALC_ERR_SYNTAX);
        ++p_;
        skip_space();
        if (*p_ != ',')
            return fail(CALC_ERR_SYNTAX);
        ++p_;
        bool first = true;
        while (*p_ != '\0') {
            if (int32_t code = level())
                return code;
            if (first) {
                first = false;
            } else {
                Instruction step(Action::kFold);
                step.fold = function;
                emit(step);
                stack_change(-1);
            }
            if (*p_ == '}' || *p_ == '\0')
                break;
            if (*p_ != ',')
                return fail(CALC_ERR_SYNTAX);
            ++p_;
        }
        if (first)
            push_constant(0.0);  // the accumulator's start, never folded
        if (*p_ != '}')
            return fail(CALC_ERR_PAREN);
        ++p_;
        return CALC_OK;
    }
};

static_assert(kMaxOperands <= 255 && kMaxArgs <= 255 && kMaxPendingOperators <= 255,
              "counts and slots fit a byte");

}  // namespace

CompiledProgram compile_program(const char *text) {
    CompiledProgram program;
    Compiler(text, &program).run();
    return program;
}

}  // namespace qv
