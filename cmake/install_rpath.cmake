# SPDX-License-Identifier: MIT
# qv_use_installed_libdir(<target>...)
# An installed program finds libQuorvex35.so.1 through the loader's standard
# search when the libdir is a system one (no run path then, as Debian wants);
# under any other prefix it carries a run path from its bin folder to the libdir.
file(RELATIVE_PATH qv_bin_to_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
if(CMAKE_INSTALL_FULL_LIBDIR IN_LIST CMAKE_C_IMPLICIT_LINK_DIRECTORIES)
  set(QV_INSTALL_RPATH "")
else()
  set(QV_INSTALL_RPATH "$ORIGIN/${qv_bin_to_lib}")
endif()

function(qv_use_installed_libdir)
  foreach(target ${ARGN})
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "${QV_INSTALL_RPATH}")
  endforeach()
endfunction()
