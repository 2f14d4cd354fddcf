# SPDX-License-Identifier: MIT
# Run with cmake -P: fails unless the shared library exports exactly Quorvex
# and bQuorvex, both in the version node QUORVEX35_1, carries the SONAME
# libQuorvex35.so.1, keeps its thread-local storage small and, when
# CHECK_NEEDED is on, needs nothing but the C and C++ runtimes.
#   -DLIBRARY=<file> -DNM=<nm> -DREADELF=<readelf> -DCHECK_NEEDED=ON|OFF
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${symbols}")
set(exported "")
foreach(line IN LISTS lines)
  # "<address> <type> <name>"; absolute symbols (type A) are version nodes.
  if(line MATCHES "^[0-9a-fA-F]+ ([A-Za-z]) (.+)$" AND NOT CMAKE_MATCH_1 STREQUAL "A")
    list(APPEND exported "${CMAKE_MATCH_2}")
  endif()
endforeach()
list(SORT exported)
if(NOT exported STREQUAL "Quorvex@@QUORVEX35_1;bQuorvex@@QUORVEX35_1")
  message(FATAL_ERROR "exported symbols are [${exported}], expected exactly "
                      "[Quorvex@@QUORVEX35_1;bQuorvex@@QUORVEX35_1]")
endif()

execute_process(COMMAND ${READELF} -d ${LIBRARY} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "readelf failed on ${LIBRARY}")
endif()
if(NOT dynamic MATCHES "\\(SONAME\\)[^\n]*\\[libQuorvex35\\.so\\.1\\]")
  message(FATAL_ERROR "no SONAME libQuorvex35.so.1 in ${LIBRARY}")
endif()
if(CHECK_NEEDED)
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]]+\\]" needed "${dynamic}")
  foreach(entry IN LISTS needed)
    string(REGEX REPLACE ".*\\[([^]]+)\\]" "\\1" name "${entry}")
    if(NOT name MATCHES "^(libc|libm|libstdc\\+\\+|libgcc_s|ld-linux[-a-z0-9_]*)\\.so")
      message(FATAL_ERROR "${LIBRARY} needs ${name}, outside the C and C++ runtimes")
    endif()
  endforeach()
endif()

# A library with initial-exec thread-locals has its whole TLS block placed in
# the C library's static TLS block when a program loads it at run time (as
# the plotter does), and only a few hundred spare bytes are kept there for all
# such libraries together (glibc's default is 512): the engine takes at most
# 384 of them, and anything large per thread belongs on the heap.
execute_process(COMMAND ${READELF} -lW ${LIBRARY} OUTPUT_VARIABLE segments RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "readelf -l failed on ${LIBRARY}")
endif()
if(segments MATCHES "\n *TLS +0x[0-9a-fA-F]+ 0x[0-9a-fA-F]+ 0x[0-9a-fA-F]+ 0x[0-9a-fA-F]+ (0x[0-9a-fA-F]+)")
  math(EXPR tls_bytes "${CMAKE_MATCH_1}")
  if(tls_bytes GREATER 384)
    message(FATAL_ERROR "${LIBRARY} has ${tls_bytes} bytes of thread-local storage, more than 384")
  endif()
endif()
