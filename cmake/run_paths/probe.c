/* SPDX-License-Identifier: MIT */
/* A program that exists only for the run path it is linked with. */
int main(void) { return 0; }
