#include "result_names.h"

#include <iterator>

#include "quorvex35.h"

namespace quorvex_cli {
namespace {

struct ResultName {
    int32_t code;
    const char *name;
};

constexpr ResultName kNames[] = {
    {CALC_OK, "CALC_OK"},
    {CALC_ERR_SYNTAX, "CALC_ERR_SYNTAX"},
    {CALC_ERR_DIV_ZERO, "CALC_ERR_DIV_ZERO"},
    {CALC_ERR_PAREN, "CALC_ERR_PAREN"},
    {CALC_ERR_MEMORY, "CALC_ERR_MEMORY"},
    {CALC_ERR_ALLOC, "CALC_ERR_ALLOC"},
    {CALC_ERR_TOO_MANY, "CALC_ERR_TOO_MANY"},
    {CALC_ERR_EXPONENT, "CALC_ERR_EXPONENT"},
    {CALC_ERR_ARGS, "CALC_ERR_ARGS"},
    {CALC_ERR_CALL, "CALC_ERR_CALL"},
    {CALC_ERR_OVERFLOW, "CALC_ERR_OVERFLOW"},
    {CALC_ERR_TOO_LONG, "CALC_ERR_TOO_LONG"},
};
static_assert(std::size(kNames) == 12, "success and the eleven error codes");

}  // namespace

const char *result_name(int32_t code) {
    for (const ResultName &entry : kNames)
        if (entry.code == code)
            return entry.name;
    return "UNKNOWN";
}

}  // namespace quorvex_cli
