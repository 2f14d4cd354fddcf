# SPDX-License-Identifier: MIT
# Run with cmake -P: compiles de_DE.UTF-8 into the folder OUTPUT.
#   -DLOCALEDEF=<localedef> -DOUTPUT=<folder>
# localedef exits with 1 for mere warnings about its sources; what counts is
# the compiled category it leaves, and its absence fails the build.
file(REMOVE_RECURSE ${OUTPUT})
get_filename_component(parent ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${parent})
execute_process(COMMAND ${LOCALEDEF} --no-archive -i de_DE -f UTF-8 ${OUTPUT}
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
if(NOT EXISTS ${OUTPUT}/LC_NUMERIC)
  message(FATAL_ERROR "localedef could not compile de_DE.UTF-8 (status ${status}): ${out}\n"
                      "The locale sources come with Debian's locales package.")
endif()
