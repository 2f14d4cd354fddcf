#include "number_format.h"

#include <charconv>

namespace quorvex_cli {

std::string format_number(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace quorvex_cli
