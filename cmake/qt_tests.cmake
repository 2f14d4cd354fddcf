# SPDX-License-Identifier: MIT
# qv_add_qt_tests(<prefix> LIBRARIES <lib>... [SOURCES <file>...] [DEPENDS <target>...]
#                 [TIMEOUT <s>] [WORKING_DIRECTORY <dir>])
# One Qt Test program per test_*.cpp of the calling folder, each run as a
# test named <prefix>_<file> on the offscreen platform. The shared test
# helpers of ui/tests are on each program's include path.
find_package(Qt6 REQUIRED COMPONENTS Test)

function(qv_add_qt_tests prefix)
  cmake_parse_arguments(arg "" "TIMEOUT;WORKING_DIRECTORY" "LIBRARIES;SOURCES;DEPENDS" ${ARGN})
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    set(target ${prefix}_${name})
    add_executable(${target} ${source} ${arg_SOURCES})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} Qt6::Test)
    # The helpers every component's tests share, such as data_rows.h.
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/ui/tests)
    if(arg_DEPENDS)
      add_dependencies(${target} ${arg_DEPENDS})
    endif()
    if(arg_WORKING_DIRECTORY)
      add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${arg_WORKING_DIRECTORY})
    else()
      add_test(NAME ${target} COMMAND ${target})
    endif()
    set_tests_properties(${target} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${QV_TEST_ENVIRONMENT}" TIMEOUT ${arg_TIMEOUT})
  endforeach()
endfunction()

# qv_rerun_qt_test(<test> <suffix> [SCREEN <file of ui/tests>] [TIMEOUT <s>]
#                  [ENVIRONMENT <name=value>...])
# The Qt Test program <test> run again as <test>_<suffix> on the offscreen
# platform, on that screen and with those variables, when it is built.
function(qv_rerun_qt_test test suffix)
  cmake_parse_arguments(arg "" "SCREEN;TIMEOUT" "ENVIRONMENT" ${ARGN})
  if(NOT TARGET ${test})
    return()
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  set(platform offscreen)
  if(arg_SCREEN)
    set(platform "offscreen:configfile=${PROJECT_SOURCE_DIR}/ui/tests/${arg_SCREEN}")
  endif()
  add_test(NAME ${test}_${suffix} COMMAND ${test})
  set_tests_properties(${test}_${suffix} PROPERTIES TIMEOUT ${arg_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=${platform};${arg_ENVIRONMENT};${QV_TEST_ENVIRONMENT}")
endfunction()

# qv_add_command_line_tests(<prefix> <program target>)
# The program answers --version with its name and the project's version, and
# --help with its options, without opening a window; an unknown option is named.
function(qv_add_command_line_tests prefix program)
  add_test(NAME ${prefix}_command_line_version COMMAND ${program} --version)
  set_tests_properties(${prefix}_command_line_version PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 60
    PASS_REGULAR_EXPRESSION "(^|\n)[a-z-]+ ${PROJECT_VERSION}\n")
  add_test(NAME ${prefix}_command_line_help COMMAND ${program} --help)
  set_tests_properties(${prefix}_command_line_help PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 60
    PASS_REGULAR_EXPRESSION "Usage: [^\n]+ \\[options\\].*--help.*--version")
  add_test(NAME ${prefix}_command_line_unknown_option COMMAND ${program} --no-such-option)
  set_tests_properties(${prefix}_command_line_unknown_option PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 60
    PASS_REGULAR_EXPRESSION "Unknown option 'no-such-option'")
  # --lang is listed, and takes only the languages the windows have.
  add_test(NAME ${prefix}_command_line_help_names_lang COMMAND ${program} --help)
  set_tests_properties(${prefix}_command_line_help_names_lang PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 60
    PASS_REGULAR_EXPRESSION "--lang <ja\\|en> +The language of the windows")
  add_test(NAME ${prefix}_command_line_unknown_language COMMAND ${program} --lang fr)
  set_tests_properties(${prefix}_command_line_unknown_language PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 60
    PASS_REGULAR_EXPRESSION "--lang takes ja or en, not 'fr'")
  # All of them are answered before any window system is touched: they work
  # on a machine with none, help and version (also asked together in one run
  # of short options) exiting with 0, an unknown option with 1.
  set(help "Usage: [^\n]+ \\[options\\].*--help.*--version")
  set(version "(^|\n)[a-z-]+ ${PROJECT_VERSION}\n")
  qv_add_test_without_display(${prefix}_command_line_help_without_display ${program}
    --help 0 output "${help}")
  qv_add_test_without_display(${prefix}_command_line_version_without_display ${program}
    --version 0 output "${version}")
  qv_add_test_without_display(${prefix}_command_line_short_options_without_display ${program}
    -hv 0 output "${version}")
  qv_add_test_without_display(${prefix}_command_line_unknown_option_without_display ${program}
    --no-such-option 1 error "Unknown option 'no-such-option'")
endfunction()

# A test that runs <program> <argument> with no window system to reach and
# passes when it exits with <status> and its standard <output|error> matches.
function(qv_add_test_without_display name program argument status stream expect)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> -DARGUMENT=${argument}
            -DSTATUS=${status} -DSTREAM=${stream} -DEXPECT=${expect}
            -P ${PROJECT_SOURCE_DIR}/cmake/run_without_display.cmake)
  set_tests_properties(${name} PROPERTIES TIMEOUT 60)
endfunction()
