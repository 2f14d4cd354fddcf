// SPDX-License-Identifier: MIT
// The former name of thread_state.h, kept while a source still includes it.
#pragma once

#include "thread_state.h"
