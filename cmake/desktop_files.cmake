# SPDX-License-Identifier: MIT
# qv_install_desktop_files(<icon name> <desktop entry> <metainfo>.in <icon folder>)
# Installs a program's menu entry, its AppStream metainfo and its hicolor
# icons: <icon folder>/<icon name>.svg and <icon folder>/<size>/<icon name>.png
# for each size the desktop's menus and software centres ask for.
set(QV_ICON_SIZES 48 64 128)

# The committed screenshots (screenshots/) as the project's host serves them:
# beside the home page's README on GitHub, unless told otherwise.
string(REGEX REPLACE "^(https://github\\.com/[^/]+/[^/]+)/blob/([^/]+)/.*$" "\\1/raw/\\2/screenshots"
  qv_screenshot_default "${QV_HOMEPAGE_URL}")
if(qv_screenshot_default STREQUAL QV_HOMEPAGE_URL)
  string(REGEX REPLACE "/[^/]*$" "/screenshots" qv_screenshot_default "${QV_HOMEPAGE_URL}")
endif()
set(QV_SCREENSHOT_URL "${qv_screenshot_default}" CACHE STRING
  "Address of the folder screenshots/ that the AppStream metainfo names")
if(NOT QV_SCREENSHOT_URL MATCHES "^https?://[^/\"\\\\<> ]+(/[^\"\\\\<> ]*)?$")
  message(FATAL_ERROR "QV_SCREENSHOT_URL must be an http or https address, not '${QV_SCREENSHOT_URL}'")
endif()
if(BUILD_TESTING)
  find_program(QV_DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(QV_APPSTREAMCLI appstreamcli)
endif()

function(qv_install_desktop_files icon desktop_entry metainfo icon_folder)
  install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
    COMPONENT programs)
  # The metainfo names the home page and the screenshots' folder, as XML text.
  string(REPLACE "&" "&amp;" QV_HOMEPAGE_URL "${QV_HOMEPAGE_URL}")
  string(REGEX REPLACE "\\.in$" "" configured ${metainfo})
  string(REPLACE "&" "&amp;" QV_SCREENSHOT_URL "${QV_SCREENSHOT_URL}")
  configure_file(${metainfo} ${CMAKE_CURRENT_BINARY_DIR}/${configured} @ONLY)
  if(BUILD_TESTING AND QV_DESKTOP_FILE_VALIDATE AND QV_APPSTREAMCLI)
    add_test(NAME desktop_files_${icon}
      COMMAND ${CMAKE_COMMAND} -DDESKTOP_FILE_VALIDATE=${QV_DESKTOP_FILE_VALIDATE}
              -DAPPSTREAMCLI=${QV_APPSTREAMCLI} -DDESKTOP=${CMAKE_CURRENT_SOURCE_DIR}/${desktop_entry}
              -DMETAINFO=${CMAKE_CURRENT_BINARY_DIR}/${configured} -DVERSION=${PROJECT_VERSION}
              -DSCREENSHOTS=${PROJECT_SOURCE_DIR}/screenshots -DSCREENSHOT_URL=${QV_SCREENSHOT_URL}
              -P ${PROJECT_SOURCE_DIR}/cmake/check_desktop_files.cmake)
  endif()
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${configured}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT programs)
  install(FILES ${icon_folder}/${icon}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT programs)
  foreach(size ${QV_ICON_SIZES})
    install(FILES ${icon_folder}/${size}/${icon}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT programs)
  endforeach()
endfunction()
