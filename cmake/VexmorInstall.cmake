# What `cmake --install` puts where: the library with its SONAME links (or
# VEXMOR.DLL with its import library), vexmor.h, a CMake package giving
# vexmor::vexmor, and a pkg-config file.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Components, one per package: runtime (the library), development (what a
# host is built with) and tool (see tools/).
# vexmor.hpp needs C++17: a C++ host that links vexmor::vexmor gets at least that.
target_compile_features(vexmor INTERFACE cxx_std_17)
install(TARGETS vexmor EXPORT vexmorTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
install(FILES ${PROJECT_SOURCE_DIR}/include/vexmor.h ${PROJECT_SOURCE_DIR}/include/vexmor.hpp
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)

set(VEXMOR_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/vexmor)
install(EXPORT vexmorTargets NAMESPACE vexmor:: DESTINATION ${VEXMOR_CMAKE_DIR} COMPONENT development)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/vexmorConfig.cmake.in
  ${CMAKE_BINARY_DIR}/package/vexmorConfig.cmake INSTALL_DESTINATION ${VEXMOR_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/vexmorConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/package/vexmorConfig.cmake ${CMAKE_BINARY_DIR}/package/vexmorConfigVersion.cmake
  DESTINATION ${VEXMOR_CMAKE_DIR} COMPONENT development)

if(WIN32)
  set(VEXMOR_PKGCONFIG_LIBS "-lVEXMOR")
else()
  set(VEXMOR_PKGCONFIG_LIBS "-lvexmor")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/vexmor.pc.in ${CMAKE_BINARY_DIR}/package/vexmor.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/package/vexmor.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)
