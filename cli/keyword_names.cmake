# SPDX-License-Identifier: MIT
# The names of the engine's keyword table, for Tab completion: read from the
# table's own source at configure time (and again whenever it changes), so
# that the list cannot fall behind the engine, which exports no such list.
set(keyword_source ${PROJECT_SOURCE_DIR}/engine/core/keywords.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${keyword_source})
file(STRINGS ${keyword_source} keyword_rows REGEX "^[ \t]*\\{\"[a-z0-9]+\",")
set(keyword_list "")
foreach(row IN LISTS keyword_rows)
  string(REGEX REPLACE "^[ \t]*\\{\"([a-z0-9]+)\",.*$" "\\1" name "${row}")
  string(APPEND keyword_list "    \"${name}\",\n")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated/keyword_names.inc
  CONTENT "// Generated from engine/core/keywords.cpp: one name per row of the table.\n@keyword_list@"
  @ONLY)
