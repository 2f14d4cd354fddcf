// SPDX-License-Identifier: MIT
// The reading of a level, written once: operands, prefixes, operators, names,
// calls, brace lists and the order of their errors. What is done with what is
// read is left to a back-end: the evaluator computes each value as it is read
// (evaluator.cpp), the recorder of the text cache writes down the action that
// would compute it (program_compiler.cpp). Both meet every construct at the
// same point of the text, so a recorded run meets every error where a fresh
// reading meets it.
//
// A back-end supplies the type Operand, what a level keeps of each operand,
// and these actions, each returning 0 or the code that ends the evaluation:
//   constant(value, out)              a number read from the text
//   row(keyword, out)                 a constant or variable row
//   memory_register(index, out)       the register [A]..[Z]
//   prefix(operand, bits)             the '!' and sign standing before it
//   argument(k, operand)              argument k of a call, just read
//   call(keyword, args, count, out)   the row's function over its arguments
//   reduce(operands, codes, nvals, nops, out)   a level's lists collapsed
//   fold(function, accumulator, value)          one step of a brace list
//   fail(code)                        the reading itself met an error here
#pragma once

#include <cstdint>
#include <cstdlib>

#include "char_class.h"
#include "handler.h"
#include "keywords.h"
#include "operand_reader.h"
#include "operators.h"
#include "quorvex35.h"

namespace qv {

// How deeply parentheses, brace lists and function calls may nest, each
// counting one level; entering one level more gives CALC_ERR_PAREN.
inline constexpr int kMaxNesting = 256;

// call_keyword's answer for a token that names nothing (never a result code).
inline constexpr int32_t kNoKeyword = 1;

// Applied to a value as it becomes an operand: the '!' first, then the sign.
enum PrefixBits : uint8_t {
    kNoPrefix = 0,
    kPrefixNot = 1 << 0,
    kPrefixNegate = 1 << 1,
};

inline double with_prefix(double value, uint8_t prefix) {
    if (prefix & kPrefixNot)
        value = value == 0.0 ? 1.0 : 0.0;
    if (prefix & kPrefixNegate)
        value = -value;
    return value;
}

template <class Backend> class LevelReader {
public:
    using Operand = typename Backend::Operand;

    // cursor and depth are the reading's position and open parentheses; the
    // reader advances them as it goes.
    LevelReader(Backend &backend, const char **cursor, int32_t *depth)
        : backend_(backend), cursor_(cursor), depth_(depth) {}

    // expression -> empty | operand { binop operand }, ended by NUL ')' ',' '}'
    // operand    -> [ '+' | '-' ] [ '!' ] primary
    // primary    -> number | constant | '[' letter ']' | '(' expression ')'
    //             | '{' foldop ',' expression { ',' expression } '}'
    //             | function '(' expression { ',' expression } ')'
    // On 0 the position stands on the NUL, ')', ',' or '}' that ended the
    // level, not consumed.
    int32_t level(Operand *out) {
        Nesting nesting(open_levels_);
        if (open_levels_ - 1 > kMaxNesting)
            return backend_.fail(CALC_ERR_PAREN);
        Level level;
        while (current() != '\0') {
            const char ch = current();
            if (is_space(ch)) {
                advance();
                continue;
            }
            if (ch == ',' || ch == '}')
                break;
            if (ch == ')') {
                if (--*depth_ < 0)
                    return backend_.fail(CALC_ERR_PAREN);
                break;
            }
            Operand value;
            if (ch == '(') {
                advance();
                ++*depth_;
                if (int32_t code = this->level(&value))
                    return code;
                if (int32_t code = push_operand(&level, value))
                    return code;
                // Step over whatever ended the inner level, normally its ')'.
                if (current() != '\0')
                    advance();
                continue;
            }
            if (ch == '{') {
                if (int32_t code = fold(&value))
                    return code;
                if (int32_t code = push_operand(&level, value))
                    return code;
                continue;
            }
            const int32_t scanned = scan_operator(cursor_, &level.nops, level.ops);
            if (scanned == CALC_OK)
                continue;
            if (scanned == CALC_ERR_TOO_MANY)
                return backend_.fail(scanned);
            if (int32_t code = operand(&value))
                return code;
            if (int32_t code = push_operand(&level, value))
                return code;
        }
        // Nothing but white space, or an empty pair of parentheses.
        if (level.nvals == 0 && level.nops == 0)
            return backend_.constant(0.0, out);
        if (level.nops >= level.nvals)
            return backend_.fail(CALC_ERR_SYNTAX);
        return backend_.reduce(level.operands, level.ops, level.nvals, level.nops, out);
    }

    // One register, keyword or number token; on 0 the position stands after
    // it and the white space that follows.
    int32_t operand(Operand *out) {
        Token token;
        if (int32_t code = read_token(cursor_, &token))
            return backend_.fail(code);
        if (!is_digit(token.text[0])) {
            int index = 0;
            int32_t code = register_index(token.text, &index);
            if (code == CALC_OK)
                return backend_.memory_register(index, out);
            if (code != kNotAReference)
                return backend_.fail(code);
            if (const Keyword *row = find_keyword(token.text))
                return keyword(row, out);
        }
        double value = 0.0;
        if (int32_t code = read_number(&token, cursor_, &value))
            return backend_.fail(code);
        return backend_.constant(value, out);
    }

    // The constant or the call a row names, the position standing after the
    // name and its blanks.
    int32_t keyword(const Keyword *row, Operand *out) {
        if (row->argc == 0)
            return backend_.row(row, out);
        if (current() != '(')
            return backend_.fail(CALC_ERR_ARGS);
        advance();
        ++*depth_;
        const int count = std::abs(row->argc);
        Operand args[kMaxArgs]{};
        for (int k = 0; k < count; ++k) {
            if (int32_t code = level(&args[k]))
                return code;
            // The last argument's level has already counted its ')'.
            if (current() != (k == count - 1 ? ')' : ','))
                return backend_.fail(CALC_ERR_ARGS);
            advance();
            if (int32_t code = backend_.argument(k, &args[k]))
                return code;
        }
        return backend_.call(row, args, count, out);
    }

    // fold -> '{' foldop ',' expression { ',' expression } '}', entered on
    // '{'; on 0 the closing '}' is consumed.
    int32_t fold(Operand *out) {
        advance();
        skip_space();
        const FoldFunction function = find_fold(current());
        if (!function)
            return backend_.fail(CALC_ERR_SYNTAX);
        advance();
        skip_space();
        if (current() != ',')
            return backend_.fail(CALC_ERR_SYNTAX);
        advance();
        bool first = true;
        Operand accumulator;
        while (current() != '\0') {
            Operand value;
            if (int32_t code = level(&value))
                return code;
            if (first) {
                accumulator = value;
                first = false;
            } else if (int32_t code = backend_.fold(function, &accumulator, value)) {
                return code;
            }
            // The end of the text also ends the list, so that an unclosed
            // list is reported as such rather than as a bad separator.
            if (current() == '}' || current() == '\0')
                break;
            if (current() != ',')
                return backend_.fail(CALC_ERR_SYNTAX);
            advance();
        }
        if (first)
            if (int32_t code = backend_.constant(0.0, &accumulator))
                return code;
        if (current() != '}')
            return backend_.fail(CALC_ERR_PAREN);
        advance();
        *out = accumulator;
        return CALC_OK;
    }

private:
    struct Level {
        Operand operands[kMaxOperands];
        char ops[kMaxPendingOperators];
        int nvals = 0;
        int nops = 0;
    };

    // Levels entered and not yet left by this reading: one counter bounds the
    // recursion, since readings nest only through level().
    class Nesting {
    public:
        explicit Nesting(int &open) : open_(++open) {}
        ~Nesting() { --open_; }
        Nesting(const Nesting &) = delete;
        Nesting &operator=(const Nesting &) = delete;

    private:
        int &open_;
    };

    Backend &backend_;
    const char **cursor_;
    int32_t *depth_;
    int open_levels_ = 0;

    char current() const { return **cursor_; }
    void advance() { ++*cursor_; }
    void skip_space() {
        while (is_space(current()))
            advance();
    }

    // Takes the prefixes standing before the operand and appends it. An
    // operand takes at most one '!' directly before it and, before that, one
    // sign.
    int32_t push_operand(Level *level, Operand value) {
        if (level->nvals >= kMaxOperands)
            return backend_.fail(CALC_ERR_TOO_MANY);
        uint8_t prefix = kNoPrefix;
        if (level->nops > 0 && level->ops[level->nops - 1] == kNot) {
            prefix |= kPrefixNot;
            --level->nops;
        }
        // One code more than operands: the last code has no left operand.
        if (level->nops - 1 == level->nvals) {
            const char sign = level->ops[level->nops - 1];
            if (sign == kAdd) {
                --level->nops;
            } else if (sign == kSubtract) {
                prefix |= kPrefixNegate;
                --level->nops;
            }
        }
        if (level->nvals != level->nops)
            return backend_.fail(CALC_ERR_SYNTAX);
        if (prefix != kNoPrefix)
            if (int32_t code = backend_.prefix(&value, prefix))
                return code;
        level->operands[level->nvals++] = value;
        return CALC_OK;
    }
};

}  // namespace qv
