// SPDX-License-Identifier: MIT
// What the user reads for each engine result code.
#pragma once

#include <QString>
#include <cstdint>

namespace plotter {

// The bare message for a result code (-1 .. -11); empty for any other code.
QString engineMessage(int32_t code);

// Whether the code says the expression has no value at this x (a division
// by zero, an argument outside a function's domain, a value beyond the
// doubles), rather than that its text is wrong, which it is at every x.
bool undefinedAtPoint(int32_t code);

// The plot's message for an engine failure in expression funcNo (0-based):
// "関数" + (funcNo + 1) + " -> " + the message.
QString ErrorMessage(int funcNo, int32_t code);

}  // namespace plotter
