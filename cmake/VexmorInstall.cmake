# What `cmake --install` puts where: the library with its SONAME links (or
# VEXMOR.DLL with its import library), vexmor.h, a CMake package giving
# vexmor::vexmor, and a pkg-config file.

# On Debian libraries go to the multiarch folder (lib/x86_64-linux-gnu) under
# any prefix, not only /usr as GNUInstallDirs has it: the packages need it (a
# cross-building pkg-config looks nowhere else) and /usr/local's is on the
# loader's path too. -DCMAKE_INSTALL_LIBDIR chooses another; a build folder
# holding GNUInstallDirs' plain "lib" from before moves over once.
if(NOT WIN32 AND NOT CMAKE_CROSSCOMPILING AND CMAKE_LIBRARY_ARCHITECTURE AND EXISTS /etc/debian_version)
  get_property(libdir_type CACHE CMAKE_INSTALL_LIBDIR PROPERTY TYPE)
  if(NOT DEFINED CACHE{CMAKE_INSTALL_LIBDIR} OR (NOT DEFINED CACHE{VEXMOR_MULTIARCH_LIBDIR}
     AND "$CACHE{CMAKE_INSTALL_LIBDIR}" STREQUAL "lib" AND libdir_type STREQUAL "PATH"))
    set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE} CACHE PATH
        "Object code libraries (lib/${CMAKE_LIBRARY_ARCHITECTURE})" FORCE)
  endif()
  set(VEXMOR_MULTIARCH_LIBDIR ON CACHE INTERNAL "CMAKE_INSTALL_LIBDIR defaults to the multiarch folder")
endif()
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Components, one per package: runtime (the library), development (what a
# host is built with), tool (see tools/) and python (the Python package).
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
# How far above the pkg-config file's folder the prefix is.
file(RELATIVE_PATH VEXMOR_PKGCONFIG_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" VEXMOR_PKGCONFIG_TO_PREFIX "${VEXMOR_PKGCONFIG_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/vexmor.pc.in ${CMAKE_BINARY_DIR}/package/vexmor.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/package/vexmor.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)

# The Python package, for the python3-vexmor package only: a plain install's
# prefix (/usr/local) has no folder that Debian's Python reads pure modules
# from by this name, and pip installs the package from python/ anywhere else.
if(NOT WIN32)
  set(VEXMOR_PYTHON_DIR lib/python3/dist-packages CACHE PATH
      "Where the python component puts the vexmor package, under the prefix (Debian's folder of pure modules)")
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/python/vexmor/ DESTINATION ${VEXMOR_PYTHON_DIR}/vexmor
    COMPONENT python EXCLUDE_FROM_ALL
    FILES_MATCHING PATTERN "*.py" PATTERN "py.typed" PATTERN "__pycache__" EXCLUDE)
endif()
