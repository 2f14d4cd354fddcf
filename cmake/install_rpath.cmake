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

#
# In the build tree the program finds the library beside itself, through
# $ORIGIN. CMake's own rewrite at install time is not used: for it CMake pads
# the build run path with ':' (at least one), and the loader reads an empty
# entry as the current directory, so a program started from the build tree
# would load libraries planted wherever the user stands. The program is linked
# with its final run path instead, $ORIGIN followed by the install one (so the
# install one always fits in its place), and the installed copy gets the
# install one alone, or none, once it is in place.
function(qv_use_installed_libdir)
  foreach(target ${ARGN})
    set(build_rpath "$ORIGIN")
    if(QV_INSTALL_RPATH)
      list(APPEND build_rpath "${QV_INSTALL_RPATH}")
      set(change "RPATH_SET FILE \"\${installed}\" NEW_RPATH \"${QV_INSTALL_RPATH}\"")
    else()
      set(change "RPATH_REMOVE FILE \"\${installed}\"")
    endif()
    set_target_properties(${target} PROPERTIES BUILD_WITH_INSTALL_RPATH ON
      INSTALL_RPATH "${build_rpath}")
    # Deferred to the end of the caller's folder, after its install(TARGETS),
    # with the code as it stands now; run by every component's install, for
    # the one that installs the program.
    set(installed "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>")
    set(code "set(installed \"${installed}\")
if(EXISTS \"\${installed}\" AND NOT IS_SYMLINK \"\${installed}\")
  file(${change})
endif()")
    cmake_language(EVAL CODE
      "cmake_language(DEFER CALL install CODE [==[${code}]==] ALL_COMPONENTS)")
  endforeach()
endfunction()
