# Builds the Debian packages (the package target) and runs lintian on each:
# any error or warning fails; info and pedantic tags are shown, not failed.
# No user or system lintian configuration takes part, so every machine judges
# alike.
#   -DBUILD_DIR=... -DVERSION=...
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_step.cmake)

run("building the packages" ${CMAKE_COMMAND} --build "${BUILD_DIR}" --target package)
foreach(package libvexmor1 libvexmor-dev vexmor python3-vexmor)
  file(GLOB deb "${BUILD_DIR}/packages/${package}_${VERSION}_*.deb")
  if(NOT deb)
    message(FATAL_ERROR "no ${package} package in ${BUILD_DIR}/packages")
  endif()
  run("lintian on ${package}" lintian --no-cfg --fail-on error,warning --display-info --pedantic "${deb}")
  message(STATUS "lintian on ${package}: ${last_output}")
endforeach()
