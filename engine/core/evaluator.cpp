// SPDX-License-Identifier: MIT
// The evaluating back-end of the level reader: every value is computed the
// moment the reading reaches it, so the first error met, in reading or in
// arithmetic, ends the evaluation and nothing after it is read.
#include "evaluator.h"

#include "handler.h"
#include "keywords.h"
#include "math_error.h"
#include "operand_reader.h"
#include "operators.h"
#include "settle.h"

namespace qv {
namespace {

class Evaluation {
public:
    using Operand = double;

    explicit Evaluation(CalcRequest *request) : request_(request) {}

    int32_t constant(double value, double *out) {
        *out = value;
        return CALC_OK;
    }

    int32_t row(const Keyword *row, double *out) {
        *out = row->value;
        return CALC_OK;
    }

    int32_t memory_register(int index, double *out) {
        if (!request_->memory)
            return CALC_ERR_MEMORY;
        *out = request_->memory[index];
        return CALC_OK;
    }

    int32_t prefix(double *value, uint8_t bits) {
        *value = with_prefix(*value, bits);
        return CALC_OK;
    }

    int32_t argument(int, double *) { return CALC_OK; }

    // The handler works on the reader's own argument array, its scratch.
    [[gnu::noinline]] int32_t call(const Keyword *row, double *args, int, double *out) {
        clear_math_error();
        int32_t status = CALC_OK;
        const long double result = row->argc < 0 ? row->list_handler(request_, args, &status)
                                                 : row->handler(args, &status);
        *out = static_cast<double>(result);
        return status != CALC_OK ? status : settle(*out);
    }

    int32_t reduce(double *operands, char *codes, int nvals, int nops, double *out) {
        clear_math_error();
        int32_t code = qv::reduce(out, operands, codes, nvals, nops);
        return code != CALC_OK ? code : settle(*out);
    }

    // The brace form tests nothing itself: its
    // value becomes an operand of the level around it, which settles it.
    int32_t fold(FoldFunction function, double *accumulator, double value) {
        return function(accumulator, value);
    }

    int32_t fail(int32_t code) { return code; }

    // The one code for a reading that found no memory for its open levels.
    int32_t out_of_memory() { return CALC_ERR_ALLOC; }

private:
    CalcRequest *request_;
};

// Runs one reading on the request's position and depth; the value it reads
// is left in request->value, as every subexpression leaves it there.
template <typename Read> int32_t with_reader(CalcRequest *request, Read read) {
    Evaluation evaluation(request);
    LevelReader<Evaluation> reader(evaluation, request->cursor, &request->depth);
    double value = 0.0;
    int32_t code = read(reader, &value);
    if (code == CALC_OK)
        request->value = value;
    return code;
}

}  // namespace

int32_t evaluate(CalcRequest *request) {
    return with_reader(request, [](LevelReader<Evaluation> &reader, double *value) {
        return reader.level(value);
    });
}

int32_t call_keyword(CalcRequest *request, const char *token) {
    const Keyword *row = find_keyword(token);
    if (!row)
        return kNoKeyword;
    return with_reader(request, [row](LevelReader<Evaluation> &reader, double *value) {
        return reader.keyword(row, value);
    });
}

}  // namespace qv
