# SPDX-License-Identifier: MIT
# Run with cmake -P: fails when a catalog has a text without a finished
# translation, or when the sources hold a text the catalog lacks or the
# catalog one the sources no longer have. The committed catalog is left
# alone: lupdate refreshes a copy of it.
#   -DLUPDATE=<lupdate> -DTS=<catalog.ts> -DINCLUDE=<source root>
#   -DSOURCES=<file;...> -DWORK=<scratch folder>
function(unfinished_entries file result)
  file(READ ${file} text)
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<[a-z]+>[^<]*</[a-z]+>[^<]*)*<translation( type=\"(unfinished|vanished|obsolete)\"[^>]*>|>[ \t\n]*</translation>| */>)"
    entries "${text}")
  # An entry of another shape that still is not finished.
  if(NOT entries AND text MATCHES "type=\"(unfinished|vanished|obsolete)\"")
    set(entries "an entry marked ${CMAKE_MATCH_1}")
  endif()
  set(${result} "${entries}" PARENT_SCOPE)
endfunction()

if(NOT EXISTS ${TS})
  message(FATAL_ERROR "${TS} is missing")
endif()
unfinished_entries(${TS} committed)
if(committed)
  string(REPLACE ";" "\n" committed "${committed}")
  message(FATAL_ERROR "${TS} has texts without a finished translation:\n${committed}")
endif()

get_filename_component(name ${TS} NAME)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
configure_file(${TS} ${WORK}/${name} COPYONLY)
execute_process(COMMAND ${LUPDATE} -locations none -I ${INCLUDE} ${SOURCES} -ts ${WORK}/${name}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}):\n${output}${errors}")
endif()
unfinished_entries(${WORK}/${name} refreshed)
if(refreshed)
  string(REPLACE ";" "\n" refreshed "${refreshed}")
  message(FATAL_ERROR "${TS} is not up to date with the sources (run the target "
    "update_translations and translate what it marks unfinished; texts marked vanished are "
    "gone from the sources):\n${refreshed}")
endif()
# lupdate's own warnings (a tr() it cannot place, a text in a class without Q_OBJECT).
if(errors MATCHES "warning|error")
  message(FATAL_ERROR "lupdate warns about the sources:\n${errors}")
endif()
message(STATUS "${name}: every text translated\n${output}")
