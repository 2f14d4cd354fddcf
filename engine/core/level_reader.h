// SPDX-License-Identifier: MIT
// Words used throughout the engine:
//   reading        one pass of this reader over a text, with either back-end
//   recording      a reading by the recorder, which writes a CompiledProgram
//   run            executing a CompiledProgram for one call's x, y and memory
//   fresh reading  a reading by the evaluator, which computes as it goes
//   flat entry     an entry given x and y apart, with no request and position
//   settle         the finiteness and pending-error test a value passes
//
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
#include <new>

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

// The outcome of a whole text whose top level was read with code, stopping
// at position with depth levels open. A top level that stopped at a ',', '}'
// or ')' which no construct consumed has text left over; a parenthesis still
// open outranks that.
inline int32_t complete_text(int32_t code, int32_t depth, const char *position) {
    if (code != CALC_OK)
        return code;
    if (depth != 0)
        return CALC_ERR_PAREN;
    return *position != '\0' ? CALC_ERR_SYNTAX : CALC_OK;
}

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

// A back-end also supplies out_of_memory(), for the rare reading whose open
// levels hold more operands than the reader's own room: the code it returns
// ends the reading (or it throws, for a back-end whose work is undone by
// that).
//
// The recursion keeps little in each frame: the operands and operator codes
// of every open level, and the arguments of every open call, stand on one
// stack of the reader's own, each level's above the one it is nested in, so
// that the deepest text the reader accepts runs on a small thread stack.
template <class Backend> class LevelReader {
public:
    using Operand = typename Backend::Operand;

    // cursor and depth are the reading's position and open parentheses; the
    // reader advances them as it goes.
    LevelReader(Backend &backend, const char **cursor, int32_t *depth)
        : backend_(backend), cursor_(cursor), depth_(depth) {}
    ~LevelReader() {
        if (values_ != inline_values_)
            delete[] values_;
        if (codes_ != inline_codes_)
            delete[] codes_;
    }
    LevelReader(const LevelReader &) = delete;
    LevelReader &operator=(const LevelReader &) = delete;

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
        const Mark level{values_top_, codes_top_};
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
                if (int32_t code = push_operand(level, value))
                    return code;
                // Step over whatever ended the inner level, normally its ')'.
                if (current() != '\0')
                    advance();
                continue;
            }
            if (ch == '{') {
                if (int32_t code = fold_here(&value))
                    return code;
                if (int32_t code = push_operand(level, value))
                    return code;
                continue;
            }
            const int32_t scanned = scan(level);
            if (scanned == CALC_OK)
                continue;
            if (scanned != CALC_ERR_SYNTAX)
                return scanned;
            if (int32_t code = operand_here(&value))
                return code;
            if (int32_t code = push_operand(level, value))
                return code;
        }
        return finish(level, out);
    }

    // One register, keyword or number token; on 0 the position stands after
    // it and the white space that follows.
    int32_t operand(Operand *out) { return operand_here(out); }

    // The constant or the call a row names, the position standing after the
    // name and its blanks.
    int32_t keyword(const Keyword *row, Operand *out) { return keyword_here(row, out); }

    // fold -> '{' foldop ',' expression { ',' expression } '}', entered on
    // '{'; on 0 the closing '}' is consumed.
    int32_t fold(Operand *out) { return fold_here(out); }

private:
    // The bodies of operand, keyword and fold, inline in level(): a nested
    // call or brace list then costs one frame of level() per level of
    // nesting, not two or three.
    [[gnu::always_inline]] int32_t operand_here(Operand *out) {
        const Keyword *function = nullptr;
        if (int32_t code = token_operand(out, &function))
            return code;
        return function ? keyword_here(function, out) : CALC_OK;
    }

    [[gnu::always_inline]] int32_t keyword_here(const Keyword *row, Operand *out) {
        if (row->argc == 0)
            return backend_.row(row, out);
        if (current() != '(')
            return backend_.fail(CALC_ERR_ARGS);
        advance();
        ++*depth_;
        const int count = std::abs(row->argc);
        // The arguments' places, above the levels open around the call; each
        // argument's own level stands above them.
        const int args = values_top_;
        if (int32_t code = reserve_values(count))
            return code;
        for (int k = 0; k < count; ++k)
            values_[args + k] = Operand{};
        values_top_ += count;
        for (int k = 0; k < count; ++k) {
            Operand value;
            if (int32_t code = level(&value))
                return code;
            values_[args + k] = value;
            // The last argument's level has already counted its ')'.
            if (current() != (k == count - 1 ? ')' : ','))
                return backend_.fail(CALC_ERR_ARGS);
            advance();
            if (int32_t code = backend_.argument(k, &values_[args + k]))
                return code;
        }
        const int32_t code = backend_.call(row, &values_[args], count, out);
        values_top_ = args;
        return code;
    }

    [[gnu::always_inline]] int32_t fold_here(Operand *out) {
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

    // Where a level's operands and codes begin on the reader's stacks; they
    // end at the tops.
    struct Mark {
        int values;
        int codes;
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

    // Room for the operands and codes of the usual text's open levels; a
    // deeper or wider text moves them to the heap.
    static constexpr int kInlineValues = 128;
    static constexpr int kInlineCodes = 128;

    Backend &backend_;
    const char **cursor_;
    int32_t *depth_;
    int open_levels_ = 0;
    int values_top_ = 0;
    int codes_top_ = 0;
    int values_room_ = kInlineValues;
    int codes_room_ = kInlineCodes;
    Operand *values_ = inline_values_;
    char *codes_ = inline_codes_;
    Operand inline_values_[kInlineValues];
    char inline_codes_[kInlineCodes];

    char current() const { return **cursor_; }
    void advance() { ++*cursor_; }
    void skip_space() {
        while (is_space(current()))
            advance();
    }

    template <typename T> static bool grow(T **items, int *room, T *inline_items, int needed) {
        int bigger = *room * 2;
        while (bigger < needed)
            bigger *= 2;
        T *moved = new (std::nothrow) T[bigger];
        if (!moved)
            return false;
        for (int i = 0; i < *room; ++i)
            moved[i] = (*items)[i];
        if (*items != inline_items)
            delete[] * items;
        *items = moved;
        *room = bigger;
        return true;
    }

    [[gnu::noinline]] int32_t grow_values(int needed) {
        return grow(&values_, &values_room_, inline_values_, needed) ? CALC_OK
                                                                     : backend_.out_of_memory();
    }
    [[gnu::noinline]] int32_t grow_codes(int needed) {
        return grow(&codes_, &codes_room_, inline_codes_, needed) ? CALC_OK
                                                                  : backend_.out_of_memory();
    }
    int32_t reserve_values(int count) {
        return values_top_ + count <= values_room_ ? CALC_OK : grow_values(values_top_ + count);
    }

    // The operator scanner on this level's codes: 0 when it appended one,
    // CALC_ERR_SYNTAX when no operator starts here, else the code that ends
    // the reading.
    int32_t scan(const Mark &level) {
        // The level has stepped over white space already: a character that
        // is no operator's starts no run of them.
        const char ch = current();
        if (!is_opchar(ch))
            return CALC_ERR_SYNTAX;
        if (codes_top_ + 1 > codes_room_)
            if (int32_t code = grow_codes(codes_top_ + 1))
                return code;
        int nops = codes_top_ - level.codes;
        // No spelling of two characters starts with these, so the character
        // alone is the operator, whatever follows, and its code is itself.
        if (ch == kAdd || ch == kSubtract || ch == kMultiply || ch == kDivide || ch == kPower ||
            ch == kRemainder || ch == kBitAnd || ch == kBitOr || ch == kBitXor) {
            if (nops >= kMaxPendingOperators)
                return backend_.fail(CALC_ERR_TOO_MANY);
            codes_[codes_top_++] = ch;
            advance();
            return CALC_OK;
        }
        const int32_t scanned = scan_operator(cursor_, &nops, codes_ + level.codes);
        codes_top_ = level.codes + nops;
        if (scanned == CALC_ERR_TOO_MANY)
            return backend_.fail(scanned);
        return scanned;
    }

    // Kept out of the recursion's frames: the token and its reading.
    // A function row is left in *function for the caller to call.
    [[gnu::noinline]] int32_t token_operand(Operand *out, const Keyword **function) {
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
            if (const Keyword *row = find_keyword(token.text)) {
                if (row->argc == 0)
                    return backend_.row(row, out);
                *function = row;
                return CALC_OK;
            }
        }
        double value = 0.0;
        if (int32_t code = read_number(&token, cursor_, &value))
            return backend_.fail(code);
        return backend_.constant(value, out);
    }

    // The level's lists collapsed, and the level's operands and codes taken
    // off the stacks.
    [[gnu::noinline]] int32_t finish(const Mark &level, Operand *out) {
        const int nvals = values_top_ - level.values;
        const int nops = codes_top_ - level.codes;
        values_top_ = level.values;
        codes_top_ = level.codes;
        // Nothing but white space, or an empty pair of parentheses.
        if (nvals == 0 && nops == 0)
            return backend_.constant(0.0, out);
        if (nops >= nvals)
            return backend_.fail(CALC_ERR_SYNTAX);
        return backend_.reduce(values_ + level.values, codes_ + level.codes, nvals, nops, out);
    }

    // Takes the prefixes standing before the operand and appends it. An
    // operand takes at most one '!' directly before it and, before that, one
    // sign.
    [[gnu::noinline]] int32_t push_operand(const Mark &level, Operand value) {
        const int nvals = values_top_ - level.values;
        int nops = codes_top_ - level.codes;
        char *const ops = codes_ + level.codes;
        if (nvals >= kMaxOperands)
            return backend_.fail(CALC_ERR_TOO_MANY);
        uint8_t prefix = kNoPrefix;
        if (nops > 0 && ops[nops - 1] == kNot) {
            prefix |= kPrefixNot;
            --nops;
        }
        // One code more than operands: the last code has no left operand.
        if (nops - 1 == nvals) {
            const char sign = ops[nops - 1];
            if (sign == kAdd) {
                --nops;
            } else if (sign == kSubtract) {
                prefix |= kPrefixNegate;
                --nops;
            }
        }
        codes_top_ = level.codes + nops;
        if (nvals != nops)
            return backend_.fail(CALC_ERR_SYNTAX);
        if (prefix != kNoPrefix)
            if (int32_t code = backend_.prefix(&value, prefix))
                return code;
        if (int32_t code = reserve_values(1))
            return code;
        values_[values_top_++] = value;
        return CALC_OK;
    }
};

}  // namespace qv
