# SPDX-License-Identifier: MIT
# What a program that embeds the engine builds against: a pkg-config file and
# a CMake package giving the imported target Quorvex35::Quorvex35.
include(CMakePackageConfigHelpers)

set(quorvex35_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Quorvex35)

configure_file(${CMAKE_CURRENT_SOURCE_DIR}/quorvex35.pc.in
  ${CMAKE_CURRENT_BINARY_DIR}/quorvex35.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quorvex35.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)

install(EXPORT Quorvex35Targets NAMESPACE Quorvex35:: DESTINATION ${quorvex35_cmake_dir}
  COMPONENT development)
configure_package_config_file(${CMAKE_CURRENT_SOURCE_DIR}/Quorvex35Config.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/Quorvex35Config.cmake INSTALL_DESTINATION ${quorvex35_cmake_dir})
# The library's major version is its SONAME's: 1.x callers work with any 1.y.
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/Quorvex35ConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/Quorvex35Config.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/Quorvex35ConfigVersion.cmake
  DESTINATION ${quorvex35_cmake_dir} COMPONENT development)
