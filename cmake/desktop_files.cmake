# SPDX-License-Identifier: MIT
# qv_install_desktop_files(<icon name> <desktop entry> <metainfo>.in <icon folder>)
# Installs a program's menu entry, its AppStream metainfo and its hicolor
# icons: <icon folder>/<icon name>.svg and <icon folder>/<size>/<icon name>.png
# for each size the desktop's menus and software centres ask for.
set(QV_ICON_SIZES 48 64 128)

function(qv_install_desktop_files icon desktop_entry metainfo icon_folder)
  install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
    COMPONENT programs)
  # The metainfo names the build's home page (as XML text) and version.
  string(REPLACE "&" "&amp;" QV_HOMEPAGE_URL "${QV_HOMEPAGE_URL}")
  string(REGEX REPLACE "\\.in$" "" configured ${metainfo})
  configure_file(${metainfo} ${CMAKE_CURRENT_BINARY_DIR}/${configured} @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${configured}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT programs)
  install(FILES ${icon_folder}/${icon}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT programs)
  foreach(size ${QV_ICON_SIZES})
    install(FILES ${icon_folder}/${size}/${icon}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT programs)
  endforeach()
endfunction()
