// SPDX-License-Identifier: MIT
// The passes over a recorded program (program_passes.h).
#include "program_passes.h"

namespace qv {

void lay_out_numbers(CompiledProgram &program, uint16_t first_number,
                     const std::vector<double> &numbers) {
    program.values.assign(first_number + numbers.size(), 0.0);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        program.values[first_number + i] = numbers[i];
    auto place = [first_number](uint16_t &index) {
        if (index & kNumberTag)
            index = static_cast<uint16_t>(first_number + (index & ~kNumberTag));
    };
    for (Instruction &in : program.code) {
        place(in.dst);
        place(in.a);
        place(in.b);
    }
}

void fuse_products(CompiledProgram &program) {
    std::vector<Instruction> &code = program.code;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const Op next = i + 1 < code.size() ? code[i + 1].op : Op::kFail;
        if (code[i].op == Op::kMultiply && code[i].settle == kSettleNone &&
            (next == Op::kAdd || next == Op::kSubtract || next == Op::kMultiply)) {
            Instruction fused = code[i + 1];
            fused.op = next == Op::kAdd        ? Op::kProductThenAdd
                       : next == Op::kSubtract ? Op::kProductThenSubtract
                                               : Op::kProductThenMultiply;
            fused.product = {code[i].dst, code[i].a, code[i].b};
            code[kept++] = fused;
            ++i;
            continue;
        }
        code[kept++] = code[i];
    }
    code.resize(kept);
}

// Only instructions that end by writing their value to
// their slot leave it in the run's register; a finiteness test leaves it
// there too.
void mark_carried_operands(CompiledProgram &program) {
    constexpr uint32_t kNone = 0x10000;
    uint32_t previous = kNone;  // the slot whose value the register holds
    for (Instruction &in : program.code) {
        uint32_t product = kNone;
        switch (in.op) {
        case Op::kProductThenAdd:
        case Op::kProductThenSubtract:
        case Op::kProductThenMultiply:
            product = in.product.dst;
            // The product is written first: a slot it reuses holds it now.
            if (previous == product)
                previous = kNone;
            [[fallthrough]];
        case Op::kAdd:
        case Op::kSubtract:
        case Op::kMultiply:
        case Op::kDivide:
            in.carry = in.a == product    ? kAFromProduct
                       : in.a == previous ? kAFromPrevious
                                          : kCarryNone;
            in.carry |= in.b == product    ? kBFromProduct
                        : in.b == previous ? kBFromPrevious
                                           : kCarryNone;
            break;
        case Op::kPower:
        case Op::kPowerWhole:
            in.carry = in.a == previous ? kAFromPrevious : kCarryNone;
            break;
        default:
            break;
        }
        switch (in.op) {
        case Op::kCheck:
            break;
        case Op::kFail:
        case Op::kEnd:
            previous = kNone;
            break;
        default:
            previous = in.dst;
            break;
        }
    }
}

}  // namespace qv
