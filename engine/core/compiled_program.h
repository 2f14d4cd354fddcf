// SPDX-License-Identifier: MIT
// A text read once: the actions that reading it takes, in the order it takes
// them, kept as a list of three-address instructions over one array of values
// (x, y, the numbers of the text, and scratch slots), so that it can be run
// again for any x, y and register array. What the reading decides (tokens,
// names, numbers, prefixes, the order in which a level's codes are applied,
// every syntax error) depends on the text alone; what the run decides
// (values, register contents, handler results, math errors) is left to the
// run.
#pragma once

#include <cstdint>
#include <vector>

#include "handler.h"
#include "operators.h"
#include "quorvex35.h"

namespace qv {

enum class Op : uint8_t {
    // v[dst] := v[a] op v[b] by the operator's own function; the four most
    // common ones have their own instructions, the rest go by their code.
    kAdd,
    kSubtract,
    kMultiply,
    kDivide,
    kPower,
    kPowerWhole,  // kPower to a whole positive number of the text: no domain test can fail
    kBinary,      // any other operator, by code
    kFold,        // v[dst] := fold(v[a], v[b]), the brace form's function
    kMove,        // v[dst] := v[a]
    kPrefix,      // v[dst] := v[a] with the prefixes in code
    kCheck,       // the finiteness test of a level that computed nothing
    kRegister,    // v[dst] := register code; CALC_ERR_MEMORY without an array
    kCall,        // v[dst] := handler(&v[a]), the arguments in place
    kListCall,    // the same for a register-list row
    // kCall of a handler that is a double routine of its one argument and
    // never fails: the routine itself, called directly.
    kCallDouble,
    kFail,  // the reading met an error here
    kEnd,   // the reading succeeded; v[a] is the result
    // A product that is tested for nothing, as kMultiply over product's
    // slots, then the instruction that came after it, in one step: the
    // shape of c*x+c and of a term of a polynomial.
    kProductThenAdd,
    kProductThenSubtract,
    kProductThenMultiply,
};

// The test that ends a level or a call, fused into the instruction that
// computes the value it tests.
enum SettleBits : uint8_t {
    kSettleNone = 0,
    kSettleFinite = 1 << 0,   // a value that is not finite gives -10
    kSettlePending = 1 << 1,  // and before that, a pending math error
    kSettleRange = 1 << 2,    // and before that, a range error of this level's '^'
    kTakeArgument = 1 << 3,   // kCall: first copy v[b], the one argument, to v[a]
    kTestArgument = 1 << 4,   // and test it for finiteness as it goes
    kFinish = 1 << 5,         // the last instruction: v[dst] is the result
};

// The slots of the product that a kProductThen instruction computes first.
struct ProductSlots {
    uint16_t dst, a, b;
};

// Operands that a run finds in a register instead of reading their slot back
// just after writing it, which would put a store and a load on the chain of
// dependent steps: the value the instruction before computed, or a
// kProductThen instruction's product. The slot holds the same value.
enum CarryBits : uint8_t {
    kCarryNone = 0,
    kAFromPrevious = 1 << 0,
    kBFromPrevious = 1 << 1,
    kAFromProduct = 1 << 2,
    kBFromProduct = 1 << 3,
};

struct Instruction {
    Op op = Op::kFail;
    uint8_t settle = kSettleNone;
    uint8_t code = 0;  // kBinary: the operator; kPrefix: its bits; kRegister: the index
    uint8_t carry = kCarryNone;
    uint16_t dst = 0, a = 0, b = 0;
    int32_t depth = 0;  // open parentheses here, as a failure leaves them
    union {
        Handler handler = nullptr;      // kCall
        ListHandler list_handler;       // kListCall
        FoldFunction fold;              // kFold
        int32_t failure;                // kFail
        ProductSlots product;           // kProductThen...
        DoubleRoutineFunction routine;  // kCallDouble
    };
};

// Where x and y stand in the array of values.
inline constexpr uint16_t kSlotX = 0;
inline constexpr uint16_t kSlotY = 1;

struct CompiledProgram {
    std::vector<Instruction> code;  // ends with kFail or kEnd
    // x, y, the scratch slots, then the numbers read; a run writes the first
    // three kinds, the numbers stay as the reading left them.
    std::vector<double> values;
    bool notes_range_errors = false;  // a call may note a range error: most handlers cannot
    uint32_t end_offset = 0;          // on success: where the reading stopped
    int32_t end_depth = 0;            // on success: the open parentheses left
    // What an entry makes of a successful run of the whole text from depth
    // 0: text left over, or a parenthesis still open, is an error even so.
    int32_t entry_code = CALC_OK;
    // False for a text with more values than a slot number can name: it has
    // no program and is read afresh.
    bool fits = true;
};

// Reads text as evaluate() reads it, taking no action with an effect. It is
// run by run_program (program_runner.h).
CompiledProgram compile_program(const char *text);

// What a run reads of a compiled program, wherever its keeper has put the
// instructions and values: the text cache copies them into its entries.
struct ProgramRun {
    const Instruction *code;
    double *values;  // the run's scratch
    uint32_t end_offset;
    int32_t end_depth;
    bool notes_range_errors;
};

}  // namespace qv
