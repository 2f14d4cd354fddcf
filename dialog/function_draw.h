// SPDX-License-Identifier: MIT
// FunctionDraw: plots the point described by PosX and GraphY (the value in
// twips above the x axis) as one black dot on Form1, leaving the point's
// screen coordinates in GraphX and GraphY. A failure ends it and reaches the
// caller.
#pragma once

namespace dialog {

class Form1;
struct DialogState;

void FunctionDraw(DialogState &state, Form1 &form);

}  // namespace dialog
