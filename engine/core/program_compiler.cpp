// SPDX-License-Identifier: MIT
// The recording back-end of the level reader: where the evaluator computes,
// it writes down the instruction that computes, so a run takes every action a
// fresh reading takes, in the same order. A reading error becomes a final
// kFail at its place, after the actions that come before it.
//
// Values live in slots. A number keeps the slot of its own, x and y theirs;
// everything computed goes to a scratch slot, allocated like a stack: the
// value of a level (or call, or brace list) ends in the lowest scratch slot
// it used, or in no scratch slot at all when it computed nothing. So the
// arguments of a call stand in consecutive slots and the handler works on
// them in place.
#include <cmath>
#include <cstring>
#include <new>
#include <unordered_map>

#include "compiled_program.h"
#include "level_reader.h"
#include "program_passes.h"
#include "reduce.h"

namespace qv {
namespace {

constexpr uint16_t kFirstScratch = 2;

// Scratch slots in use at once are bounded by the nesting and the operands of
// each level, but a long text may hold more distinct numbers than the slot
// numbers below the tag: such a text is not compiled (CompiledProgram::fits).
constexpr std::size_t kMaxSlots = kNumberTag;

struct Slot {
    uint16_t index;
    bool finite;  // known finite whatever the run's inputs
};

bool is_scratch(uint16_t index) { return index >= kFirstScratch && index < kNumberTag; }

constexpr Op instruction_for(char code) {
    switch (code) {
    case kAdd:
        return Op::kAdd;
    case kSubtract:
        return Op::kSubtract;
    case kMultiply:
        return Op::kMultiply;
    case kDivide:
        return Op::kDivide;
    case kPower:
        return Op::kPower;
    default:
        return Op::kBinary;
    }
}

class Recording {
public:
    using Operand = Slot;

    Recording(CompiledProgram *out, const int32_t *depth) : out_(out), depth_(depth) {}

    // Equal numbers share a slot, which no run writes: a long list of the
    // same few numbers needs few slots.
    [[gnu::noinline]] int32_t constant(double value, Slot *out) {
        uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        std::size_t index = numbers_.size();
        if (numbers_.size() <= kLinearSearch) {
            for (std::size_t i = 0; i < numbers_.size(); ++i)
                if (std::memcmp(&numbers_[i], &value, sizeof value) == 0) {
                    index = i;
                    break;
                }
            if (index == numbers_.size() && numbers_.size() == kLinearSearch)
                for (std::size_t i = 0; i < numbers_.size(); ++i) {
                    uint64_t known;
                    std::memcpy(&known, &numbers_[i], sizeof known);
                    number_slots_.emplace(known, static_cast<uint32_t>(i));
                }
        } else if (auto found = number_slots_.find(bits); found != number_slots_.end()) {
            index = found->second;
        }
        if (index == numbers_.size()) {
            if (numbers_.size() >= kMaxSlots) {
                overflowed_ = true;
                index = 0;
            } else {
                numbers_.push_back(value);
                if (numbers_.size() > kLinearSearch)
                    number_slots_.emplace(bits, static_cast<uint32_t>(index));
            }
        }
        *out = {static_cast<uint16_t>(kNumberTag | (index & (kNumberTag - 1))),
                std::isfinite(value)};
        return CALC_OK;
    }

    // Whether every slot number fits below the tag.
    bool fits() const { return !overflowed_ && next_scratch_high_ + numbers_.size() < kMaxSlots; }

    // x and y are the run's own inputs; every other row holds the same value
    // at every call.
    [[gnu::noinline]] int32_t row(const Keyword *row, Slot *out) {
        if (row->flags & kVariableX) {
            *out = {kSlotX, false};
            return CALC_OK;
        }
        if (row->flags & kVariableY) {
            *out = {kSlotY, false};
            return CALC_OK;
        }
        return constant(row->value, out);
    }

    [[gnu::noinline]] int32_t memory_register(int index, Slot *out) {
        Instruction in = make(Op::kRegister);
        in.code = static_cast<uint8_t>(index);
        in.dst = take_scratch();
        emit(in);
        *out = {in.dst, false};
        return CALC_OK;
    }

    // A number takes its prefixes at once: applying them has no effect to keep.
    [[gnu::noinline]] int32_t prefix(Slot *value, uint8_t bits) {
        const bool finite = value->finite || (bits & kPrefixNot);
        if (value->index & kNumberTag) {
            double &number = numbers_[value->index & ~kNumberTag];
            return constant(with_prefix(number, bits), value);
        }
        Instruction in = make(Op::kPrefix);
        in.code = bits;
        in.a = value->index;
        in.dst = is_scratch(value->index) ? value->index : take_scratch();
        emit(in);
        *value = {in.dst, finite};
        return CALC_OK;
    }

    // Each argument goes to the slot after the one before it.
    [[gnu::noinline]] int32_t argument(int, Slot *value) {
        if (is_scratch(value->index))
            return CALC_OK;
        const uint16_t dst = take_scratch();
        Instruction *last = last_instruction();
        if (last && last->op == Op::kCheck && last->a == value->index) {
            // The argument's level tested it: the test moves with the copy.
            last->op = Op::kMove;
            last->dst = dst;
            last->settle = kSettleFinite;
        } else {
            Instruction in = make(Op::kMove);
            in.a = value->index;
            in.dst = dst;
            emit(in);
        }
        *value = {dst, value->finite};
        return CALC_OK;
    }

    [[gnu::noinline]] int32_t call(const Keyword *row, Slot *args, int count, Slot *out) {
        Instruction in = make(row->argc < 0 ? Op::kListCall : Op::kCall);
        // f(x), f(2): the copy of the one argument, and its test, become part
        // of the call.
        Instruction *last = last_instruction();
        if (row->argc == 1 && count == 1 && last && last->op == Op::kMove &&
            last->dst == args[0].index && last->depth == *depth_) {
            in.settle |= kTakeArgument | (last->settle & kSettleFinite ? kTestArgument : 0);
            in.b = last->a;
            out_->code.pop_back();
        }
        if (row->argc < 0)
            in.list_handler = row->list_handler;
        else
            in.handler = row->handler;
        if (row->routine) {
            in.op = Op::kCallDouble;
            in.routine = row->routine;
        }
        in.a = in.dst = args[0].index;
        const bool quiet = row->flags & kQuiet;
        in.settle |= quiet ? kSettleFinite : kSettleFinite | kSettlePending;
        emit(in);
        out_->notes_range_errors = out_->notes_range_errors || !quiet;
        release_above(in.dst);
        *out = {in.dst, true};
        return CALC_OK;
    }

    // The plan of reduce.h, on slots: each application combines the slots of
    // two neighbouring operands, up to the first '!' the scan of the first
    // level meets, which is where the reduction fails.
    [[gnu::noinline]] int32_t reduce(Slot *operands, char *codes, int nvals, int nops, Slot *out) {
        if (nvals == 1) {
            *out = settled_alone(operands[0]);
            return CALC_OK;
        }
        bool power = false;
        const int32_t code =
            reduce_level(operands, codes, nvals, nops, [&](char op, Slot *left, Slot right) {
                apply(op, left, right, &power);
                return CALC_OK;
            });
        if (code != CALC_OK) {
            fail(code);
            *out = operands[0];
            return CALC_OK;
        }
        Instruction &last = out_->code.back();
        last.settle |= power ? kSettleFinite | kSettleRange : kSettleFinite;
        release_above(operands[0].index);
        *out = {operands[0].index, true};
        return CALC_OK;
    }

    [[gnu::noinline]] int32_t fold(FoldFunction function, Slot *accumulator, Slot value) {
        Instruction in = make(Op::kFold);
        in.fold = function;
        in.a = accumulator->index;
        in.b = value.index;
        in.dst = result_slot(*accumulator, value);
        emit(in);
        release_above(in.dst);
        *accumulator = {in.dst, false};
        return CALC_OK;
    }

    // A program must not keep a failure that the next call would not meet:
    // the text is read afresh instead (the cache catches this).
    [[noreturn]] int32_t out_of_memory() { throw std::bad_alloc(); }

    [[gnu::noinline]] int32_t fail(int32_t code) {
        Instruction in = make(Op::kFail);
        in.failure = code;
        emit(in);
        return code;
    }

    void end(Slot result) {
        Instruction *last = last_instruction();
        if (last && is_scratch(result.index) && last->dst == result.index &&
            last->op != Op::kCheck && last->op != Op::kFail && last->op != Op::kEnd) {
            last->settle |= kFinish;
            return;
        }
        Instruction in = make(Op::kEnd);
        in.a = result.index;
        emit(in);
    }

    // The numbers the reading met, in the order of their tagged slot numbers,
    // and the first slot after the scratch slots, where they go.
    const std::vector<double> &numbers() const { return numbers_; }
    uint16_t first_number() const { return next_scratch_high_; }

private:
    CompiledProgram *out_;
    const int32_t *depth_;
    static constexpr std::size_t kLinearSearch = 16;
    std::vector<double> numbers_;
    std::unordered_map<uint64_t, uint32_t> number_slots_;  // once there are many
    bool overflowed_ = false;
    uint16_t next_scratch_ = kFirstScratch;
    uint16_t next_scratch_high_ = kFirstScratch;  // one past the highest slot used

    Instruction make(Op op) const {
        Instruction in;
        in.op = op;
        in.depth = *depth_;
        return in;
    }

    void emit(const Instruction &in) { out_->code.push_back(in); }

    Instruction *last_instruction() { return out_->code.empty() ? nullptr : &out_->code.back(); }

    uint16_t take_scratch() {
        if (next_scratch_ >= kNumberTag - 1)
            overflowed_ = true;
        else
            ++next_scratch_;
        const uint16_t index = static_cast<uint16_t>(next_scratch_ - 1);
        if (next_scratch_ > next_scratch_high_)
            next_scratch_high_ = next_scratch_;
        return index;
    }

    // Once a value sits in slot index, no scratch slot above it is in use.
    void release_above(uint16_t index) {
        if (is_scratch(index))
            next_scratch_ = static_cast<uint16_t>(index + 1);
    }

    // The lower of the two scratch slots, or a new one when neither is.
    uint16_t result_slot(Slot left, Slot right) {
        const bool l = is_scratch(left.index), r = is_scratch(right.index);
        if (l && r)
            return left.index < right.index ? left.index : right.index;
        if (l)
            return left.index;
        if (r)
            return right.index;
        return take_scratch();
    }

    void apply(char code, Slot *left, Slot right, bool *power) {
        Instruction in = make(instruction_for(code));
        in.code = static_cast<uint8_t>(code);
        in.a = left->index;
        in.b = right.index;
        in.dst = result_slot(*left, right);
        if (code == kPower) {
            *power = true;
            if (is_whole_positive_number(right))
                in.op = Op::kPowerWhole;
        }
        emit(in);
        *left = {in.dst, false};
    }

    // Neither domain test of '^' can fail with such an exponent: a zero base
    // needs one that is not positive, a negative base one with a fraction.
    bool is_whole_positive_number(Slot slot) const {
        if (!(slot.index & kNumberTag))
            return false;
        const double exponent = numbers_[slot.index & ~kNumberTag];
        return exponent > 0.0 && std::isfinite(exponent) && std::floor(exponent) == exponent;
    }

    // A failure leaves the depth of the place where it happens: the test may
    // join an instruction that cannot fail itself, or one made at the same depth.
    bool can_take_test(const Instruction &in) const {
        if (in.op == Op::kCheck || in.op == Op::kFail || in.op == Op::kEnd)
            return false;
        return in.op == Op::kPrefix || in.op == Op::kMove || in.depth == *depth_;
    }

    // A level of one operand computes nothing but still tests it: the test
    // goes with the instruction that computed the value, when that came last.
    Slot settled_alone(Slot value) {
        if (value.finite)
            return value;
        Instruction *last = last_instruction();
        if (last && is_scratch(value.index) && last->dst == value.index && can_take_test(*last)) {
            last->settle |= kSettleFinite;
            last->depth = *depth_;
        } else {
            Instruction in = make(Op::kCheck);
            in.a = value.index;
            emit(in);
        }
        return {value.index, true};
    }
};

}  // namespace

CompiledProgram compile_program(const char *text) {
    CompiledProgram program;
    const char *position = text;
    int32_t depth = 0;
    Recording recording(&program, &depth);
    LevelReader<Recording> reader(recording, &position, &depth);
    Slot result{};
    if (reader.level(&result) == CALC_OK) {
        program.end_offset = static_cast<uint32_t>(position - text);
        program.end_depth = depth;
        program.entry_code = complete_text(CALC_OK, depth, position);
        recording.end(result);
    }
    if (!recording.fits()) {
        program = CompiledProgram{};
        program.fits = false;
        return program;
    }
    lay_out_numbers(program, recording.first_number(), recording.numbers());
    fuse_products(program);
    mark_carried_operands(program);
    return program;
}

}  // namespace qv
