// SPDX-License-Identifier: MIT
// The slowest texts under 4 KiB: brace lists of the t, chi-square and F tails
// at 10,000 degrees of freedom, the engine's longest finite sums.
#pragma once

namespace qv::bench {

// Registers one benchmark per form of text, each timed in milliseconds per text.
void register_long_sum_benchmarks();

}  // namespace qv::bench
