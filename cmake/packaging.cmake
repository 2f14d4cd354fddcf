# SPDX-License-Identifier: MIT
# The Debian packages, all described here and built by CPack from the install
# rules' components (scripts/package.sh):
#   libquorvex35-1     runtime   the shared library
#   libquorvex35-dev   development  header, link, pkg-config and CMake files, quorvex35(3)
#   quorvex            cli       the command-line evaluator
#   quorvex-desktop    programs  ostrevin, pelnor and quorvex-graph with their menu entries
# Library dependencies come from dpkg-shlibdeps; the programs' dependency on
# the engine is written out, as ostrevin loads it at run time.
set(qv_deb_version ${PROJECT_VERSION})
set(qv_packages
  "runtime:libquorvex35-1"
  "development:libquorvex35-dev"
  "cli:quorvex")
if(QV_BUILD_PROGRAMS)
  list(APPEND qv_packages "programs:quorvex-desktop")
endif()

# Each package's copyright and changelog, as Debian keeps them.
find_program(QV_GZIP gzip REQUIRED)
set(qv_changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${qv_changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
  COMMAND ${QV_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${qv_changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the packages' changelog")
add_custom_target(package_changelog ALL DEPENDS ${qv_changelog})
set(qv_components)
foreach(entry ${qv_packages})
  string(REPLACE ":" ";" fields ${entry})
  list(GET fields 0 component)
  list(GET fields 1 package)
  string(TOUPPER ${component} upper)
  list(APPEND qv_components ${component})
  set(CPACK_DEBIAN_${upper}_PACKAGE_NAME ${package})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${qv_changelog}
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_PACKAGE_NAME quorvex)
set(CPACK_PACKAGE_VERSION ${qv_deb_version})
set(CPACK_PACKAGE_VENDOR "The Quorvex developers")
set(CPACK_PACKAGE_CONTACT "The Quorvex developers <quorvex@users.noreply.github.com>")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${qv_components})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QV_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# quorvex links libQuorvex35.so.1, which is not installed while the packages
# are built: dpkg-shlibdeps finds it in the build tree, and the dependency on
# its package is written out below.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/bin)
# libquorvex35-1 announces its SONAME, so that what links it depends on it.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")

# Each description: the synopsis, then the long text; an empty line starts a
# paragraph. The project's one-line description is not put in front of them.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")

set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
# The loader's cache is refreshed by dpkg's ldconfig trigger (the older
# ldconfig calls that CPack adds in postinst and postrm are taken out again by
# scripts/package.sh).
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/packaging/triggers)
configure_file(${PROJECT_SOURCE_DIR}/packaging/libquorvex35-1.triggers
  ${PROJECT_BINARY_DIR}/packaging/triggers COPYONLY)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "expression engine, shared library
libQuorvex35 evaluates an 8-bit expression text to a double through a plain
C interface of two functions. The language has decimal and radix numbers,
nine levels of operators, brace folds, constants, units and SI prefixes, and
functions of one to five arguments: elementary functions, statistics over 26
memory registers, a small linear-equation solver, probability distributions,
integer and packed-byte functions, calendar dates, the clock and a
pseudo-random generator.

This package holds the shared library.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "libquorvex35-1 (= ${qv_deb_version})")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "expression engine, development files
libQuorvex35 evaluates an 8-bit expression text to a double through a plain
C interface of two functions.

This package holds the header, the link for -lQuorvex35, the pkg-config file
quorvex35.pc, the CMake package Quorvex35 and the manual page quorvex35(3).")

set(CPACK_DEBIAN_CLI_PACKAGE_DEPENDS "libquorvex35-1 (>= ${qv_deb_version})")
set(CPACK_COMPONENT_CLI_DESCRIPTION "evaluate expressions on the command line
quorvex evaluates expressions with the libQuorvex35 engine: one per argument,
one per line of standard input, or interactively with line editing. Lines
may assign memory registers and use the last answer; values can be printed
in bases 2, 8 and 16.")

set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS "libquorvex35-1 (>= ${qv_deb_version})")
# Qt's own texts (the buttons of its dialogs) in the language of the windows.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_COMPONENT_PROGRAMS_DESCRIPTION "function plotters for the desktop
Three small Qt programs for drawing functions:
  - ostrevin plots up to four expressions of x, evaluated by libQuorvex35;
  - pelnor draws the graph of one elementary function from its coefficients;
  - quorvex-graph is a gallery of twelve preset function graphs.

None of them reads or writes files: every setting starts afresh.")

include(CPack)
