// A text read once: the actions that reading it takes, in the order it takes
// them, kept as a flat list that can be run again for any x, y and register
// array. What the reading decides (tokens, names, numbers, prefixes, the
// order in which a level's codes are applied, every syntax error) depends on
// the text alone; what the run decides (values, register contents, handler
// results, math errors) is left to the run.
#pragma once

#include <cstdint>
#include <vector>

#include "keywords.h"
#include "operators.h"
#include "quorvex35.h"

namespace qv {

enum class Action : uint8_t {
    kPushConstant,  // a number read from the text, its prefixes applied
    kPushRow,       // a keyword row's value as it stands when the run gets there
    kPushRegister,  // register count; CALC_ERR_MEMORY without a register array
    kCall,          // the row's function over the top count values
    kReduce,        // the top count values by a level's plan
    kFold,          // the fold function over (value below the top, top)
    kPrefix,        // the prefixes alone, on the top value
    kFail,          // the reading met an error here
    kEnd,           // the reading succeeded; the one value left is the result
};

// Applied to a value as it becomes an operand: the '!' first, then the sign.
enum PrefixBits : uint8_t {
    kNoPrefix = 0,
    kPrefixNot = 1 << 0,
    kPrefixNegate = 1 << 1,
};

struct Instruction {
    explicit Instruction(Action what) : action(what) {}

    Action action;
    uint8_t prefix = kNoPrefix;  // on the value this instruction leaves on top
    uint8_t count = 0;           // operands, arguments or register index
    uint8_t steps = 0;           // kReduce: the length of its plan
    int32_t depth = 0;           // open parentheses here, as a failure leaves them
    union {
        double constant = 0.0;       // kPushConstant
        const double *row_value;     // kPushRow
        const Keyword *row;          // kCall
        FoldFunction fold;           // kFold
        uint32_t first_step;         // kReduce: where its plan starts in steps
        int32_t code;                // kFail
    };
};

// One application of a binary operator, between the level's operand slots
// left and right; the result replaces slot left. The not code stands for the
// syntax error that a '!' between two operands gives when the level reaches it.
struct Step {
    char code;
    uint8_t left;
    uint8_t right;
};

struct CompiledProgram {
    std::vector<Instruction> instructions;  // ends with kFail or kEnd
    std::vector<Step> steps;
    int max_stack = 0;        // values held at once by a run
    uint32_t end_offset = 0;  // on success: where the reading stopped
    int32_t end_depth = 0;    // on success: the open parentheses left
};

// Reads text as evaluate() reads it, taking no action with an effect.
CompiledProgram compile_program(const char *text);

// Runs program for the request (its x, y and per-call rows already written),
// with stack room for program.max_stack values. The outcome is evaluate()'s
// on the same text: the code, request->value on success, the position after
// the text read (through request->cursor) and request->depth.
int32_t run_program(const CompiledProgram &program, CalcRequest *request, double *stack);

}  // namespace qv
