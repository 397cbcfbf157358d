# What `cmake --install` puts where: the library with its SONAME links (or
# VEXMOR.DLL with its import library), vexmor.h, a CMake package giving
# vexmor::vexmor, and a pkg-config file.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS vexmor EXPORT vexmorTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${PROJECT_SOURCE_DIR}/include/vexmor.h ${PROJECT_SOURCE_DIR}/include/vexmor.hpp
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

set(VEXMOR_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/vexmor)
install(EXPORT vexmorTargets NAMESPACE vexmor:: DESTINATION ${VEXMOR_CMAKE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/vexmorConfig.cmake.in
  ${CMAKE_BINARY_DIR}/package/vexmorConfig.cmake INSTALL_DESTINATION ${VEXMOR_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/vexmorConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/package/vexmorConfig.cmake ${CMAKE_BINARY_DIR}/package/vexmorConfigVersion.cmake
  DESTINATION ${VEXMOR_CMAKE_DIR})

if(WIN32)
  set(VEXMOR_PKGCONFIG_LIBS "-lVEXMOR")
else()
  set(VEXMOR_PKGCONFIG_LIBS "-lvexmor")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/vexmor.pc.in ${CMAKE_BINARY_DIR}/package/vexmor.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/package/vexmor.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
