# SPDX-License-Identifier: MIT
# Run with cmake -P: runs a window program with no window system to reach (no
# display, no Wayland socket, no platform chosen) and fails unless it exits
# with the status expected (0 unless given) and its standard output, or its
# standard error, matches a pattern.
#   -DPROGRAM=<program> -DARGUMENT=<one argument> -DEXPECT=<regular expression>
#   [-DSTATUS=<exit status>] [-DSTREAM=output|error]
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
if(NOT DEFINED STATUS)
  set(STATUS 0)
endif()
execute_process(COMMAND ${PROGRAM} ${ARGUMENT} OUTPUT_VARIABLE out ERROR_VARIABLE err
  RESULT_VARIABLE status TIMEOUT 30)
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "${PROGRAM} ${ARGUMENT} without a display: status ${status}, "
    "not ${STATUS}\n${err}")
endif()
if(STREAM STREQUAL "error")
  set(out "${err}")
endif()
if(NOT out MATCHES "${EXPECT}")
  message(FATAL_ERROR "${PROGRAM} ${ARGUMENT} printed:\n${out}\nnot matching ${EXPECT}")
endif()
