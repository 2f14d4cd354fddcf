// The pending math error lives here alone; the evaluator reads and clears it
// under the engine lock around each reduction and each function call.
#include "math_error.h"

#include "quorvex35.h"

namespace qv {
namespace {

int32_t pending = CALC_OK;

}  // namespace

void clear_math_error() { pending = CALC_OK; }

int32_t pending_math_error() { return pending; }

void note_range_error() { pending = CALC_ERR_OVERFLOW; }

}  // namespace qv
