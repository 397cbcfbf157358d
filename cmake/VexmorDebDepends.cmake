# Included by cpack (CPACK_PROJECT_CONFIG_FILE), with VEXMOR_LIBRARY_FILE the
# built library: the library package's Depends, from dpkg-shlibdeps as CPack's
# own scan would give them. That scan is off for the library package, since it
# would also add maintainer scripts that call ldconfig.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
find_program(VEXMOR_SHLIBDEPS dpkg-shlibdeps REQUIRED)
# dpkg-shlibdeps wants a debian/control beside it, even an empty one.
set(work "${CPACK_PACKAGE_DIRECTORY}/_shlibdeps")
file(REMOVE_RECURSE "${work}")
file(WRITE "${work}/debian/control" "")
execute_process(COMMAND ${VEXMOR_SHLIBDEPS} -O "${VEXMOR_LIBRARY_FILE}"
  WORKING_DIRECTORY "${work}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE "${work}")
if(NOT status EQUAL 0 OR NOT out MATCHES "shlibs:Depends=([^\n]+)")
  message(FATAL_ERROR "dpkg-shlibdeps on ${VEXMOR_LIBRARY_FILE} failed (${status}):\n${out}\n${err}")
endif()
set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
