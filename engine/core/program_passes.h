// SPDX-License-Identifier: MIT
// The passes over a recorded program, which compile_program applies in the
// order declared here once the recorder has written its instructions. Each
// leaves the program's outcome for every input as it was.
#pragma once

#include <cstdint>
#include <vector>

#include "compiled_program.h"

namespace qv {

// Numbers are numbered apart while the reading goes on, with this tag, since
// the count of scratch slots, which come before them, is known only at its end.
inline constexpr uint16_t kNumberTag = 0x8000;

// The numbers go after the scratch slots, from first_number on; the tagged
// slot numbers of the instructions become theirs.
void lay_out_numbers(CompiledProgram &program, uint16_t first_number,
                     const std::vector<double> &numbers);

// A product tested for nothing joins the sum, difference or product that
// follows it; both still run in their order and write their slots.
void fuse_products(CompiledProgram &program);

// Marks the operands of the arithmetic instructions that the run has in a
// register already.
void mark_carried_operands(CompiledProgram &program);

}  // namespace qv
