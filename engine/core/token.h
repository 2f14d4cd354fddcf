// SPDX-License-Identifier: MIT
// The size of the buffer a name, number or operator run is gathered into.
#pragma once

namespace qv {

inline constexpr int kTokenLength = 33;  // characters, without the closing NUL

}  // namespace qv
