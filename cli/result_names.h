// The engine's identifiers for its result codes, as the command prints them.
#pragma once

#include <cstdint>

namespace quorvex_cli {

// "CALC_ERR_DIV_ZERO" for -2 and so on; "UNKNOWN" for a code the engine does not define.
const char *result_name(int32_t code);

}  // namespace quorvex_cli
