# Builds the packages (the package target), unpacks them into an empty folder
# as a user would install them, and serves an outside host from there.
#   Debian packages (-DKIND=deb): every package unpacked with dpkg-deb -x into
#   one root; the host built with find_package(vexmor) and with pkg-config and
#   run; the tool run; dependencies and files checked; lintian finds no error.
#   Windows zip (-DKIND=zip): the zip unpacked; the host built with the
#   matching MinGW compiler against its headers and import library, and run
#   under Wine beside the DLL.
#   -DBUILD_DIR=... -DWORK_DIR=... -DSOURCE_DIR=... -DKIND=deb|zip -DCC=...
#   [-DEMULATOR=...] [-DEXAMPLE_PROFILE=...] [-DVERSION=...]
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

include(${CMAKE_CURRENT_LIST_DIR}/run_step.cmake)

function(expect_files root)
  foreach(file IN LISTS ARGN)
    if(NOT EXISTS "${root}/${file}")
      message(FATAL_ERROR "the packages lack ${file}")
    endif()
  endforeach()
endfunction()

run("building the packages" ${CMAKE_COMMAND} --build "${BUILD_DIR}" --target package)
set(packages "${BUILD_DIR}/packages")

if(KIND STREQUAL "deb")
  set(root "${WORK_DIR}/root")
  foreach(package libvexmor1 libvexmor-dev vexmor)
    file(GLOB deb "${packages}/${package}_${VERSION}_*.deb")
    if(NOT deb)
      message(FATAL_ERROR "no ${package} package in ${packages}")
    endif()
    run("unpacking ${package}" dpkg-deb -x "${deb}" "${root}")
    list(APPEND debs "${deb}")
    expect_files("${root}" usr/share/doc/${package}/copyright usr/share/doc/${package}/changelog.gz)
  endforeach()
  expect_files("${root}" usr/include/vexmor.h usr/include/vexmor.hpp usr/lib/libvexmor.so.1
    usr/lib/cmake/vexmor/vexmorConfig.cmake usr/lib/pkgconfig/vexmor.pc usr/bin/vexmor
    usr/share/man/man1/vexmor.1.gz usr/share/bash-completion/completions/vexmor)
  if(NOT IS_SYMLINK "${root}/usr/lib/libvexmor.so")
    message(FATAL_ERROR "libvexmor-dev lacks the libvexmor.so link")
  endif()

  # Who needs whom.
  list(GET debs 1 dev_deb)
  run("reading libvexmor-dev's dependencies" dpkg-deb -f "${dev_deb}" Depends)
  if(NOT last_output MATCHES "libvexmor1 \\(= ${VERSION}\\)")
    message(FATAL_ERROR "libvexmor-dev does not depend on libvexmor1 (= ${VERSION}): ${last_output}")
  endif()
  list(GET debs 0 runtime_deb)
  run("reading libvexmor1's control files" dpkg-deb -I "${runtime_deb}")
  if(NOT last_output MATCHES "shlibs" OR NOT last_output MATCHES "triggers")
    message(FATAL_ERROR "libvexmor1 lacks its shlibs file or its ldconfig trigger:\n${last_output}")
  endif()

  # An outside host, from the unpacked root alone.
  run("configuring the find_package host" ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}/find-package"
      "-DCMAKE_PREFIX_PATH=${root}/usr" -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF)
  run("building the find_package host" ${CMAKE_COMMAND} --build "${WORK_DIR}/find-package")
  set(ENV{LD_LIBRARY_PATH} "${root}/usr/lib")
  run("the find_package host" "${WORK_DIR}/find-package/consumer")
  if(NOT last_output MATCHES "United States of America: ")
    message(FATAL_ERROR "the find_package host printed: ${last_output}")
  endif()
  set(ENV{PKG_CONFIG_PATH} "${root}/usr/lib/pkgconfig")
  set(ENV{PKG_CONFIG_LIBDIR} "${root}/usr/lib/pkgconfig")
  run("pkg-config" pkg-config --cflags --libs vexmor)
  string(STRIP "${last_output}" flags)
  if(NOT flags MATCHES "${root}")
    message(FATAL_ERROR "pkg-config points outside the unpacked root: ${flags}")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  run("building the pkg-config host" ${CC} "${SOURCE_DIR}/consumer.c" ${flags} -o "${WORK_DIR}/pkg-config-host")
  run("the pkg-config host" "${WORK_DIR}/pkg-config-host")

  # The tool, with a profile from standard input.
  run("vexmor countries" "${root}/usr/bin/vexmor" countries)
  if(NOT last_output MATCHES "\n1080 +Germany")
    message(FATAL_ERROR "vexmor countries printed: ${last_output}")
  endif()
  run("vexmor show" "${root}/usr/bin/vexmor" show "${EXAMPLE_PROFILE}" 1080)
  if(NOT last_output MATCHES "^Germany \\(1080\\)")
    message(FATAL_ERROR "vexmor show printed: ${last_output}")
  endif()

  run("lintian" lintian --fail-on error ${debs})
  message(STATUS "packages: ${debs}\n${last_output}")
elseif(KIND STREQUAL "zip")
  file(GLOB zip "${packages}/vexmor-${VERSION}-win*.zip")
  if(NOT zip)
    message(FATAL_ERROR "no zip in ${packages}")
  endif()
  file(ARCHIVE_EXTRACT INPUT "${zip}" DESTINATION "${WORK_DIR}/unzipped")
  file(GLOB top "${WORK_DIR}/unzipped/vexmor-*")
  expect_files("${top}" bin/VEXMOR.DLL lib/libVEXMOR.dll.a lib/VEXMOR.def include/vexmor.h include/vexmor.hpp
    LINKING.txt CHANGELOG.md)
  run("building the host" ${CC} "${SOURCE_DIR}/consumer.c" -I "${top}/include" -L "${top}/lib" -lVEXMOR
      -o "${WORK_DIR}/host.exe")
  file(COPY "${top}/bin/VEXMOR.DLL" DESTINATION "${WORK_DIR}")
  run("the host" ${EMULATOR} "${WORK_DIR}/host.exe")
  if(NOT last_output MATCHES "United States of America: ")
    message(FATAL_ERROR "the host printed: ${last_output}")
  endif()
else()
  message(FATAL_ERROR "KIND must be deb or zip")
endif()
