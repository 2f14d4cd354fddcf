// The evaluator proper: reading a level, the prefix operators, keyword calls
// and the brace form. Every error code returns straight up; nothing after it
// is read.
#include "evaluator.h"

#include <cmath>

#include "char_class.h"
#include "handler.h"
#include "keywords.h"
#include "math_error.h"
#include "operand_reader.h"
#include "operators.h"

namespace qv {
namespace {

// Levels entered and not yet left, in this thread. Evaluations nest only
// through evaluate, so one counter there bounds the recursion.
thread_local int open_levels = 0;

class LevelGuard {
public:
    LevelGuard() { ++open_levels; }
    ~LevelGuard() { --open_levels; }
    LevelGuard(const LevelGuard &) = delete;
    LevelGuard &operator=(const LevelGuard &) = delete;
    // The top level is level 0; each '(', '{' or call inside it one more.
    bool too_deep() const { return open_levels - 1 > kMaxNesting; }
};

// The one place where a computed value becomes an error: a range error that a
// math-library routine reported, else a value that is not finite.
int32_t settle(double value) {
    if (int32_t code = pending_math_error())
        return code;
    return std::isfinite(value) ? CALC_OK : CALC_ERR_OVERFLOW;
}

char current(const CalcRequest *request) { return **request->cursor; }
void advance(CalcRequest *request) { ++*request->cursor; }

void skip_space(CalcRequest *request) {
    while (is_space(current(request)))
        advance(request);
}

struct Level {
    double operands[kMaxOperands];
    char ops[kMaxPendingOperators];
    int nvals = 0;
    int nops = 0;
};

// Applies the prefixes standing before the operand and appends it. An operand
// takes at most one '!' directly before it and, before that, one sign.
int32_t push_operand(Level *level, double value) {
    if (level->nvals >= kMaxOperands)
        return CALC_ERR_TOO_MANY;
    if (level->nops > 0 && level->ops[level->nops - 1] == kNot) {
        value = value == 0.0 ? 1.0 : 0.0;
        --level->nops;
    }
    // One code more than operands: the last code has no left operand.
    if (level->nops - 1 == level->nvals) {
        char sign = level->ops[level->nops - 1];
        if (sign == kAdd) {
            --level->nops;
        } else if (sign == kSubtract) {
            value = -value;
            --level->nops;
        }
    }
    if (level->nvals != level->nops)
        return CALC_ERR_SYNTAX;
    level->operands[level->nvals++] = value;
    return CALC_OK;
}

int32_t finish_level(CalcRequest *request, Level *level) {
    if (level->nvals == 0 && level->nops == 0) {
        request->value = 0.0;
        return CALC_OK;
    }
    if (level->nops >= level->nvals)
        return CALC_ERR_SYNTAX;
    clear_math_error();
    int32_t code = reduce(&request->value, level->operands, level->ops, level->nvals, level->nops);
    return code != CALC_OK ? code : settle(request->value);
}

}  // namespace

// expression -> empty | operand { binop operand }, ended by NUL ')' ',' '}'
// operand    -> [ '+' | '-' ] [ '!' ] primary
// primary    -> number | constant | '[' letter ']' | '(' expression ')'
//             | '{' foldop ',' expression { ',' expression } '}'
//             | function '(' expression { ',' expression } ')'
int32_t evaluate(CalcRequest *request) {
    LevelGuard guard;
    if (guard.too_deep())
        return CALC_ERR_PAREN;
    if (current(request) == '\0') {
        request->value = 0.0;
        return CALC_OK;
    }
    Level level;
    while (current(request) != '\0') {
        char ch = current(request);
        if (is_space(ch)) {
            advance(request);
            continue;
        }
        if (ch == ',' || ch == '}')
            break;
        if (ch == ')') {
            if (--request->depth < 0)
                return CALC_ERR_PAREN;
            break;
        }
        if (ch == '(') {
            advance(request);
            ++request->depth;
            if (int32_t code = evaluate(request))
                return code;
            if (int32_t code = push_operand(&level, request->value))
                return code;
            // Step over whatever ended the inner level, normally its ')'.
            if (current(request) != '\0')
                advance(request);
            continue;
        }
        if (ch == '{') {
            if (int32_t code = fold_list(request))
                return code;
            if (int32_t code = push_operand(&level, request->value))
                return code;
            continue;
        }
        int32_t scanned = scan_operator(request, &level.nops, level.ops);
        if (scanned == CALC_OK)
            continue;
        if (scanned == CALC_ERR_TOO_MANY)
            return scanned;
        if (int32_t code = read_operand(request))
            return code;
        if (int32_t code = push_operand(&level, request->value))
            return code;
    }
    return finish_level(request, &level);
}

int32_t call_keyword(CalcRequest *request, const char *token) {
    const Keyword *row = find_keyword(token);
    if (!row)
        return kNoKeyword;
    if (row->argc == 0) {
        request->value = row->value;
        return CALC_OK;
    }
    if (current(request) != '(')
        return CALC_ERR_ARGS;
    advance(request);
    ++request->depth;
    const int count = row->argc < 0 ? -row->argc : row->argc;
    double args[kMaxArgs] = {};
    for (int k = 0; k < count; ++k) {
        if (int32_t code = evaluate(request))
            return code;
        if (current(request) != (k == count - 1 ? ')' : ','))
            return CALC_ERR_ARGS;
        args[k] = request->value;
        advance(request);
    }
    clear_math_error();
    int32_t status = CALC_OK;
    long double result = row->argc < 0 ? row->list_handler(request, args, &status)
                                       : row->handler(args, &status);
    request->value = static_cast<double>(result);
    return status != CALC_OK ? status : settle(request->value);
}

// fold -> '{' foldop ',' expression { ',' expression } '}'
int32_t fold_list(CalcRequest *request) {
    advance(request);
    skip_space(request);
    FoldFunction fold = find_fold(current(request));
    if (!fold)
        return CALC_ERR_SYNTAX;
    advance(request);
    skip_space(request);
    if (current(request) != ',')
        return CALC_ERR_SYNTAX;
    advance(request);
    double accumulator = 0.0;
    bool first = true;
    while (current(request) != '\0') {
        if (int32_t code = evaluate(request))
            return code;
        if (first) {
            accumulator = request->value;
            first = false;
        } else if (int32_t code = fold(&accumulator, request->value)) {
            return code;
        }
        // The end of the text also ends the list, so that an unclosed list
        // is reported as such rather than as a bad separator.
        if (current(request) == '}' || current(request) == '\0')
            break;
        if (current(request) != ',')
            return CALC_ERR_SYNTAX;
        advance(request);
    }
    if (current(request) != '}')
        return CALC_ERR_PAREN;
    request->value = accumulator;
    advance(request);
    return CALC_OK;
}

}  // namespace qv
