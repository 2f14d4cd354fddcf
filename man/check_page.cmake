# SPDX-License-Identifier: MIT
# Run with cmake -P: fails when man or groff has anything to say about a page,
# in the plain C locale and at a terminal's usual width.
#   -DMAN=<man> -DPAGE=<roff file>
set(ENV{LC_ALL} C)
set(ENV{MANWIDTH} 80)
set(ENV{MANROFFSEQ} "")
execute_process(COMMAND ${MAN} --warnings -l ${PAGE}
  OUTPUT_VARIABLE text ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "" OR text STREQUAL "")
  message(FATAL_ERROR "man --warnings -l ${PAGE} (status ${status}):\n${warnings}")
endif()
