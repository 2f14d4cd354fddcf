# SPDX-License-Identifier: MIT
# A decimal-comma locale for the tests that show numbers are read the same
# whatever the process locale: compiled from glibc's locale sources into the
# build tree and found through LOCPATH, so the system's locales stay as they are.
# The system's own locale folder stays on the path for C.UTF-8 and the like
# (with LOCPATH set, glibc reads locale folders only, never the locale archive).
find_program(QV_LOCALEDEF localedef REQUIRED)
set(QV_TEST_LOCALES ${PROJECT_BINARY_DIR}/locale)
set(QV_TEST_LOCPATH "${QV_TEST_LOCALES}:/usr/lib/locale")
add_custom_command(
  OUTPUT ${QV_TEST_LOCALES}/de_DE.UTF-8/LC_NUMERIC
  COMMAND ${CMAKE_COMMAND} -DLOCALEDEF=${QV_LOCALEDEF} -DOUTPUT=${QV_TEST_LOCALES}/de_DE.UTF-8
          -P ${CMAKE_CURRENT_LIST_DIR}/make_test_locale.cmake
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/make_test_locale.cmake
  COMMENT "Compiling the de_DE.UTF-8 test locale into ${QV_TEST_LOCALES}"
  VERBATIM)
add_custom_target(test_locale ALL DEPENDS ${QV_TEST_LOCALES}/de_DE.UTF-8/LC_NUMERIC)
