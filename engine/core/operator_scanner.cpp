// SPDX-License-Identifier: MIT
// Splitting a run of operator characters into operators, longest spelling
// first by the order of the operator table.
#include <cstring>

#include "char_class.h"
#include "operators.h"
#include "token.h"

namespace qv {
namespace {

// The run of operator characters from p, white space dropped, at most
// kTokenLength of them; returns its length.
int collect_run(const char *p, char *run) {
    int length = 0;
    for (; *p && length < kTokenLength; ++p) {
        if (is_space(*p))
            continue;
        if (!is_opchar(*p))
            break;
        run[length++] = *p;
    }
    run[length] = '\0';
    return length;
}

// The first character decides most entries: it is compared before the rest.
const OperatorEntry *match(const char *run, int run_length) {
    if (run_length == 0)
        return nullptr;
    for (const OperatorEntry *entry = kOperatorTable; entry->spelling; ++entry)
        if (entry->spelling[0] == run[0] && entry->length <= run_length &&
            std::memcmp(entry->spelling, run, entry->length) == 0)
            return entry;
    return nullptr;
}

// Moves past count operator characters and the white space among and before them.
const char *skip_operator(const char *p, int count) {
    while (*p && count > 0) {
        if (!is_space(*p))
            --count;
        ++p;
    }
    return p;
}

}  // namespace

int32_t scan_operator(const char **cursor, int *nops, char *ops) {
    const char *position = *cursor;
    char run[kTokenLength + 1];
    const OperatorEntry *entry = match(run, collect_run(position, run));
    if (!entry)
        return CALC_ERR_SYNTAX;
    if (*nops >= kMaxPendingOperators)
        return CALC_ERR_TOO_MANY;
    ops[(*nops)++] = entry->code;
    *cursor = skip_operator(position, entry->length);
    return CALC_OK;
}

}  // namespace qv
