# Packages from the installed tree (`--target package`): on Linux the Debian
# packages libvexmor1 (the shared library), libvexmor-dev (headers, the
# libvexmor.so link, the CMake package and the pkg-config file), vexmor (the
# command-line tool with a manual page for it and for each subcommand) and
# python3-vexmor (the Python package, which loads libvexmor1's library), each
# with its own description, copyright and changelog; on Windows one
# zip per architecture with the DLL, its import library, module definition,
# headers and a text on linking. Packages land in <build>/packages.
set(CPACK_PACKAGE_NAME vexmor)
set(CPACK_PACKAGE_VENDOR "The VEXMOR developers")
set(CPACK_PACKAGE_CONTACT "VEXMOR developers <developers@vexmor.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)

# The changelog of every package, from CHANGELOG.md at the root: its first
# release's items as Debian's changelog has them. An edit of it configures
# again, so that a package never ships the changelog of an earlier build.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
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

# vexmor_package_docs(COMPONENT PACKAGE [BUNDLED] [EXCLUDE_FROM_ALL]): the
# package's copyright (DEP-5) and changelog. BUNDLED: the package holds code
# of the header-only libraries compiled into the tool, and its copyright names
# them too. EXCLUDE_FROM_ALL: installed with the component only, as it is.
function(vexmor_package_docs component package)
  cmake_parse_arguments(ARG "BUNDLED;EXCLUDE_FROM_ALL" "" "" ${ARGN})
  set(doc ${CMAKE_BINARY_DIR}/package/doc/${package})
  file(MAKE_DIRECTORY ${doc})
  file(READ ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/copyright.in copyright)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/copyright.in)
  if(ARG_BUNDLED)
    file(READ ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/copyright-bundled.in bundled)
    string(APPEND copyright "\n${bundled}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/copyright-bundled.in)
  endif()
  file(WRITE ${doc}/copyright "${copyright}")
  # A fixed date keeps the packages reproducible.
  file(WRITE ${doc}/changelog
    "${package} (${PROJECT_VERSION}) unstable; urgency=medium\n${changelog_items}\n\n"
    " -- ${CPACK_PACKAGE_CONTACT}  Thu, 24 Dec 2026 00:00:00 +0000\n")
  # gzip -n: no name or time stamp in the header.
  execute_process(COMMAND gzip -9n -c ${doc}/changelog OUTPUT_FILE ${doc}/changelog.gz RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${doc}/changelog")
  endif()
  set(exclude "")
  if(ARG_EXCLUDE_FROM_ALL)
    set(exclude EXCLUDE_FROM_ALL)
  endif()
  install(FILES ${doc}/copyright ${doc}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component} ${exclude})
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
  # COPYRIGHT.txt: whose work the zip's programs hold. vexmor.exe compiles in
  # CLI11, nlohmann-json and the map's shapes, whose licences ask for their
  # notices in every copy; both programs link MinGW-w64's runtime
  # (winpthreads among it) statically, so its copyright file from the cross
  # compiler's packages goes beside them.
  file(READ ${CMAKE_CURRENT_LIST_DIR}/copyright.in zip_copyright)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/copyright.in)
  if(VEXMOR_BUILD_TOOLS)
    file(READ ${CMAKE_CURRENT_LIST_DIR}/copyright-bundled.in bundled)
    string(REPLACE "usr/bin/vexmor" "bin/vexmor.exe" bundled "${bundled}")
    string(APPEND zip_copyright "\n${bundled}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/copyright-bundled.in)
  endif()
  set(mingw_copyright /usr/share/doc/mingw-w64-common/copyright)
  if(NOT EXISTS ${mingw_copyright})
    message(FATAL_ERROR "${mingw_copyright} is missing: the zip must carry the MinGW-w64 runtime's copyright "
      "(Debian's mingw-w64-common, which the cross compilers bring)")
  endif()
  string(APPEND zip_copyright "\nFiles: bin/*\nComment: Both programs link the MinGW-w64 runtime statically; "
    "its copyright\n and licences are licenses/mingw-w64.txt.\n")
  file(WRITE ${CMAKE_BINARY_DIR}/package/COPYRIGHT.txt "${zip_copyright}")
  install(FILES ${CMAKE_BINARY_DIR}/package/COPYRIGHT.txt DESTINATION . COMPONENT runtime)
  install(FILES ${mingw_copyright} DESTINATION licenses RENAME mingw-w64.txt COMPONENT runtime)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL runtime development tool python)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.vexmor.example/")
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  # Each package's synopsis is the first line of its own description; an empty
  # summary keeps CPack from putting one synopsis ahead of all three.
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
  set(library_synopsis "country contact directory for registration and sales")
  # What every package's description says first.
  set(about "VEXMOR answers one question for a host program: for a user in a given
country, which modem, telephone, fax and help numbers and which postal
address serve product registration and sales, what to dial ahead of a
number called from abroad, which web address serves that country and what
tax text applies. Offices, web addresses and tax text come from a profile
(INI) file that the host names on every call; the table of 236 countries,
their names and a fallback office are compiled in.")

  set(runtime_package libvexmor${PROJECT_VERSION_MAJOR})
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${runtime_package})
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
  set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "${library_synopsis} (library)
${about}

This package holds the shared library libvexmor.so.${PROJECT_VERSION_MAJOR}.")
  # CPack's own shlibs and dependency scan would also add maintainer scripts
  # that call ldconfig; the library package has the ldconfig trigger instead,
  # its own shlibs file, and its Depends from dpkg-shlibdeps at packaging time.
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS OFF)
  file(WRITE ${CMAKE_BINARY_DIR}/package/triggers "activate-noawait ldconfig\n")
  file(WRITE ${CMAKE_BINARY_DIR}/package/shlibs
    "libvexmor ${PROJECT_VERSION_MAJOR} ${runtime_package} (>= ${PROJECT_VERSION})\n")
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA
    ${CMAKE_BINARY_DIR}/package/triggers ${CMAKE_BINARY_DIR}/package/shlibs)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/package/cpack-project.cmake CONTENT
    "set(VEXMOR_LIBRARY_FILE \"$<TARGET_FILE:vexmor>\")\ninclude(\"${CMAKE_CURRENT_LIST_DIR}/VexmorDebDepends.cmake\")\n")
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/package/cpack-project.cmake)

  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libvexmor-dev)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "${runtime_package} (= ${PROJECT_VERSION})")
  set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "${library_synopsis} (development files)
${about}

This package holds what a host is built with: the C header vexmor.h, the
C++17 header vexmor.hpp, the libvexmor.so link, a CMake package for
find_package(vexmor) and a pkg-config file.")

  set(CPACK_DEBIAN_TOOL_PACKAGE_NAME vexmor)
  set(CPACK_DEBIAN_TOOL_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_TOOL_DESCRIPTION "show and check what a contact profile gives each country
${about}

This package holds the vexmor command for profile authors, built on the
library's own code: it lists the countries, shows what a profile gives one
country or all of them (as text, CSV, facts for git diff or an HTML page),
shows what an edit of a profile changes for each country's customers, and
reports what in a profile will not work as its author meant.")

  # Pure Python: one package for every architecture, on Debian's Python 3.
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-vexmor)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_ARCHITECTURE all)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "${runtime_package} (>= ${PROJECT_VERSION}), python3:any (>= 3.10~)")
  set(CPACK_DEBIAN_PYTHON_DESCRIPTION "${library_synopsis} (Python 3)
${about}

This package holds the Python 3 module vexmor, pure Python over ctypes: a
country's contacts as frozen dataclasses, every country's from one read of
the profile, the web address, the tax text and the country names.")

  vexmor_package_docs(runtime ${runtime_package})
  vexmor_package_docs(development libvexmor-dev)
  vexmor_package_docs(tool vexmor BUNDLED)
  vexmor_package_docs(python python3-vexmor EXCLUDE_FROM_ALL)
endif()

include(CPack)
