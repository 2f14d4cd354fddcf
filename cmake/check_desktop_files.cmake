# SPDX-License-Identifier: MIT
# Run with cmake -P: a program's menu entry and AppStream metainfo as a
# software centre reads them: both validate without a single remark, the
# metainfo has a release for the project's version, and the screenshot it
# names is a committed picture.
#   -DDESKTOP_FILE_VALIDATE=<tool> -DAPPSTREAMCLI=<tool> -DDESKTOP=<entry>
#   -DMETAINFO=<configured metainfo> -DVERSION=<version> -DSCREENSHOTS=<folder>
#   -DSCREENSHOT_URL=<address the metainfo gives the folder>
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${DESKTOP}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate ${DESKTOP} (status ${status}):\n${out}${err}")
endif()

execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic ${METAINFO}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
# Remarks of every kind (error, warning, info, pedantic) start a line.
if(NOT status EQUAL 0 OR "\n${out}${err}" MATCHES "\n[EWIP]: ")
  message(FATAL_ERROR "appstreamcli validate --no-net --pedantic ${METAINFO}:\n${out}${err}")
endif()

file(READ ${METAINFO} metainfo)
string(REPLACE "." "\\." version_pattern "${VERSION}")
if(NOT metainfo MATCHES "<release version=\"${version_pattern}\" date=\"[0-9]+-[0-9]+-[0-9]+\"")
  message(FATAL_ERROR "${METAINFO} has no release for version ${VERSION}")
endif()
string(REGEX MATCHALL "<image type=\"source\">[^<]+</image>" images "${metainfo}")
if(NOT images)
  message(FATAL_ERROR "${METAINFO} names no screenshot")
endif()
foreach(image IN LISTS images)
  string(REGEX REPLACE "^<image type=\"source\">(.+)</image>$" "\\1" address "${image}")
  string(FIND "${address}" "${SCREENSHOT_URL}/" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "${METAINFO}: the screenshot ${address} is not under ${SCREENSHOT_URL}")
  endif()
  string(LENGTH "${SCREENSHOT_URL}/" skip)
  string(SUBSTRING "${address}" ${skip} -1 name)
  if(NOT EXISTS ${SCREENSHOTS}/${name})
    message(FATAL_ERROR "${METAINFO} names ${name}, which is not in ${SCREENSHOTS}")
  endif()
endforeach()
