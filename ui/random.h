// SPDX-License-Identifier: MIT
// The platform's pseudo-random generator as the gallery uses it: Rnd gives
// the next value in [0, 1); Randomize reseeds from the system timer mixed into
// the running state, so reseeding twice within one timer tick still moves on.
#pragma once

namespace ui {

void randomize();  // seed from the timer
void randomize(double seed);
double rnd();  // next value in [0, 1)

}  // namespace ui
