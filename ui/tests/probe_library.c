/* SPDX-License-Identifier: MIT */
/* A tiny library for the run-time binding tests: which copy answered is told
   by the value its entry returns. */
int probe(void) { return PROBE_VALUE; }
