// Values as the command prints them: the shortest text that reads back as
// the same double.
#pragma once

#include <string>

namespace quorvex_cli {

std::string format_number(double value);

}  // namespace quorvex_cli
