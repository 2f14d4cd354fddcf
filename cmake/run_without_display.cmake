# SPDX-License-Identifier: MIT
# Run with cmake -P: runs a window program with no window system to reach (no
# display, no Wayland socket, no platform chosen) and fails unless it exits
# with 0 and its standard output matches a pattern.
#   -DPROGRAM=<program> -DARGUMENT=<one argument> -DEXPECT=<regular expression>
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
execute_process(COMMAND ${PROGRAM} ${ARGUMENT} OUTPUT_VARIABLE out ERROR_VARIABLE err
  RESULT_VARIABLE status TIMEOUT 30)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "${PROGRAM} ${ARGUMENT} without a display: status ${status}\n${err}")
endif()
if(NOT out MATCHES "${EXPECT}")
  message(FATAL_ERROR "${PROGRAM} ${ARGUMENT} printed:\n${out}\nnot matching ${EXPECT}")
endif()
