# SPDX-License-Identifier: MIT
# GoogleTest for a cross build: Debian's packaged libraries are built for the
# host, so the framework is compiled here for the target from the source that
# the googletest package ships. Its own CMake project defines the targets
# GTest::gtest, GTest::gtest_main, GTest::gmock and GTest::gmock_main that
# find_package(GTest) would give.
set(QV_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest source tree for cross builds")
if(NOT EXISTS ${QV_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest source in ${QV_GOOGLETEST_SOURCE} (Debian package googletest)")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
# The win32 thread model has no libwinpthread.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${QV_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# GoogleTest's Notification needs std::mutex, which GCC's win32 thread model
# lacks before GCC 13: a customisation header supplies one without it.
if(WIN32)
  foreach(target gtest gtest_main gmock gmock_main)
    target_include_directories(${target} BEFORE PUBLIC ${CMAKE_CURRENT_LIST_DIR}/googletest-win32)
  endforeach()
endif()
