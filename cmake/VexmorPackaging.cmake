# Packages from the installed tree (`--target package`): on Linux the Debian
# packages libvexmor1 (the shared library), libvexmor-dev (headers, the
# libvexmor.so link, the CMake package and the pkg-config file) and vexmor (the
# command-line tool), each with its copyright and changelog; on Windows one
# zip per architecture with the DLL, its import library, module definition,
# headers and a text on linking. Packages land in <build>/packages.
set(CPACK_PACKAGE_NAME vexmor)
set(CPACK_PACKAGE_VENDOR "The VEXMOR developers")
set(CPACK_PACKAGE_CONTACT "VEXMOR developers <developers@vexmor.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "country contact directory for registration and sales")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)

# The changelog of every package, from CHANGELOG.md at the root: its first
# release's items as Debian's changelog has them.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md changelog_lines)
set(changelog_items "")
set(in_release OFF)
foreach(line IN LISTS changelog_lines)
  if(line MATCHES "^## ")
    if(in_release)
      break()
    endif()
    set(in_release ON)
  elseif(in_release AND line MATCHES "^- (.*)")
    string(APPEND changelog_items "\n  * ${CMAKE_MATCH_1}")
  elseif(in_release AND line MATCHES "^  +(.*)")
    string(APPEND changelog_items "\n    ${CMAKE_MATCH_1}")
  endif()
endforeach()

function(vexmor_package_docs component package)
  set(doc ${CMAKE_BINARY_DIR}/package/doc/${package})
  file(MAKE_DIRECTORY ${doc})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${doc}/copyright COPYONLY)
  # A fixed date keeps the packages reproducible.
  file(WRITE ${doc}/changelog
    "${package} (${PROJECT_VERSION}) unstable; urgency=medium\n${changelog_items}\n\n"
    " -- ${CPACK_PACKAGE_CONTACT}  Thu, 24 Dec 2026 00:00:00 +0000\n")
  # gzip -n: no name or time stamp in the header.
  execute_process(COMMAND gzip -9n -c ${doc}/changelog OUTPUT_FILE ${doc}/changelog.gz RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${doc}/changelog")
  endif()
  install(FILES ${doc}/copyright ${doc}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endfunction()

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(VEXMOR_WINDOWS_ARCH win64)
    set(VEXMOR_MSVC_MACHINE x64)
  else()
    set(VEXMOR_WINDOWS_ARCH win32)
    set(VEXMOR_MSVC_MACHINE x86)
  endif()
  set(CPACK_PACKAGE_FILE_NAME vexmor-${PROJECT_VERSION}-${VEXMOR_WINDOWS_ARCH})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/LINKING.txt.in ${CMAKE_BINARY_DIR}/package/LINKING.txt @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/package/LINKING.txt ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION .
    COMPONENT development)
  install(FILES ${VEXMOR_DEF_FILE} DESTINATION ${CMAKE_INSTALL_LIBDIR} RENAME VEXMOR.def COMPONENT development)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL runtime development tool)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.vexmor.example/")
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

  set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libvexmor1)
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
  set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "country contact directory library
 For a user in a given country, which modem, telephone, fax and help numbers
 and which postal address serve registration and sales, what to dial ahead
 of them, which web address and what tax text apply, read from a profile
 (INI) file. This package holds the shared library libvexmor.so.1.")
  # A shlibs file for packages built against the library, and the ldconfig
  # trigger that a package with a shared library activates.
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
  file(WRITE ${CMAKE_BINARY_DIR}/package/triggers "activate-noawait ldconfig\n")
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/package/triggers)

  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libvexmor-dev)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "libvexmor1 (= ${PROJECT_VERSION})")
  set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "country contact directory library (development files)
 The C header vexmor.h, the C++17 header vexmor.hpp, the libvexmor.so link,
 a CMake package (find_package(vexmor)) and a pkg-config file.")

  set(CPACK_DEBIAN_TOOL_PACKAGE_NAME vexmor)
  set(CPACK_DEBIAN_TOOL_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_TOOL_DESCRIPTION "profile author's tool for the country contact directory
 Shows what a profile gives each country (show, matrix as text, CSV or an
 HTML page) and reports what in a profile will not work as meant (check).")

  vexmor_package_docs(runtime libvexmor1)
  vexmor_package_docs(development libvexmor-dev)
  vexmor_package_docs(tool vexmor)
endif()

include(CPack)
