# Builds the packages (the package target), unpacks them into an empty folder
# as a user would install them, and serves an outside host from there.
#   Debian packages (-DKIND=deb): every package unpacked with dpkg-deb -x into
#   one root; the host built with find_package(vexmor) and with pkg-config and
#   run; the tool run; the Python package imported and run by Debian's
#   Python; dependencies, control files, descriptions, copyrights, manual
#   pages and files checked (lintian: check_lintian.cmake).
#   Windows zip (-DKIND=zip): the zip unpacked; the host built with the
#   matching MinGW compiler against its headers and import library, and run
#   under Wine beside the DLL.
#   -DBUILD_DIR=... -DWORK_DIR=... -DSOURCE_DIR=... -DKIND=deb|zip -DCC=...
#   [-DEMULATOR=...] [-DEXAMPLE_PROFILE=...] [-DVERSION=...] [-DLIBDIR=...] [-DPYTHON=...]
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

include(${CMAKE_CURRENT_LIST_DIR}/run_step.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/VexmorSubcommands.cmake)

# expect_dep5(PACKAGE TEXT): TEXT is a copyright file in the machine-readable
# format: the header paragraph, then Files paragraphs, each with Copyright and
# License, and a text for every licence that is named.
function(expect_dep5 package text)
  if(NOT text MATCHES "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")
    message(FATAL_ERROR "${package}'s copyright is not in the machine-readable format:\n${text}")
  endif()
  # One list item a paragraph; the text's own semicolons stand aside meanwhile.
  string(ASCII 30 semicolon)
  string(REPLACE ";" "${semicolon}" paragraphs "${text}")
  string(REGEX REPLACE "\n\n+" ";" paragraphs "${paragraphs}")
  list(POP_FRONT paragraphs header)
  set(named "")
  set(given "")
  foreach(paragraph IN LISTS paragraphs)
    string(REPLACE "${semicolon}" ";" paragraph "${paragraph}")
    if(NOT paragraph MATCHES "(^|\n)License: ([^\n]+)(\n [^\n]*)*")
      message(FATAL_ERROR "${package}'s copyright has a paragraph without a licence:\n${paragraph}")
    endif()
    set(licence "${CMAKE_MATCH_2}")
    if(CMAKE_MATCH_3)
      list(APPEND given "${licence}")
    endif()
    if(paragraph MATCHES "^Files: ")
      if(NOT paragraph MATCHES "\nCopyright: [^\n]")
        message(FATAL_ERROR "${package}'s copyright has Files without Copyright:\n${paragraph}")
      endif()
      list(APPEND named "${licence}")
    elseif(NOT paragraph MATCHES "^License: ")
      message(FATAL_ERROR "${package}'s copyright has a paragraph that is neither Files nor License:\n${paragraph}")
    endif()
  endforeach()
  foreach(licence IN LISTS named)
    if(NOT licence IN_LIST given)
      message(FATAL_ERROR "${package}'s copyright names the licence ${licence} without its text:\n${text}")
    endif()
  endforeach()
endfunction()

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
  foreach(package libvexmor1 libvexmor-dev vexmor python3-vexmor)
    file(GLOB deb "${packages}/${package}_${VERSION}_*.deb")
    if(NOT deb)
      message(FATAL_ERROR "no ${package} package in ${packages}")
    endif()
    run("unpacking ${package}" dpkg-deb -x "${deb}" "${root}")
    list(APPEND debs "${deb}")
    expect_files("${root}" usr/share/doc/${package}/copyright usr/share/doc/${package}/changelog.gz)
  endforeach()
  set(libdir "${root}/usr/${LIBDIR}")
  expect_files("${root}" usr/include/vexmor.h usr/include/vexmor.hpp usr/${LIBDIR}/libvexmor.so.1
    usr/${LIBDIR}/cmake/vexmor/vexmorConfig.cmake usr/${LIBDIR}/pkgconfig/vexmor.pc usr/bin/vexmor
    usr/share/man/man1/vexmor.1.gz usr/share/bash-completion/completions/vexmor
    usr/share/vexmor/vexmor-answers.schema.json
    usr/lib/python3/dist-packages/vexmor/__init__.py usr/lib/python3/dist-packages/vexmor/py.typed)
  if(NOT IS_SYMLINK "${libdir}/libvexmor.so")
    message(FATAL_ERROR "libvexmor-dev lacks the libvexmor.so link")
  endif()

  # Who needs whom.
  list(GET debs 1 dev_deb)
  run("reading libvexmor-dev's dependencies" dpkg-deb -f "${dev_deb}" Depends)
  if(NOT last_output MATCHES "libvexmor1 \\(= ${VERSION}\\)")
    message(FATAL_ERROR "libvexmor-dev does not depend on libvexmor1 (= ${VERSION}): ${last_output}")
  endif()
  list(GET debs 0 runtime_deb)
  # The loader's cache is refreshed by dpkg's trigger, not by maintainer
  # scripts; hosts built against the library depend on this version or later.
  run("reading libvexmor1's control files" dpkg-deb -I "${runtime_deb}")
  if(last_output MATCHES "postinst|postrm|preinst|prerm")
    message(FATAL_ERROR "libvexmor1 has maintainer scripts:\n${last_output}")
  endif()
  run("reading libvexmor1's triggers" dpkg-deb -I "${runtime_deb}" triggers)
  if(NOT last_output STREQUAL "activate-noawait ldconfig\n")
    message(FATAL_ERROR "libvexmor1's triggers file is not the ldconfig trigger: ${last_output}")
  endif()
  run("reading libvexmor1's shlibs" dpkg-deb -I "${runtime_deb}" shlibs)
  if(NOT last_output STREQUAL "libvexmor 1 libvexmor1 (>= ${VERSION})\n")
    message(FATAL_ERROR "libvexmor1's shlibs file is not \"libvexmor 1 libvexmor1 (>= ${VERSION})\": ${last_output}")
  endif()
  run("reading libvexmor1's dependencies" dpkg-deb -f "${runtime_deb}" Depends)
  if(NOT last_output MATCHES "libc6 \\(>= [0-9.]+\\)" OR NOT last_output MATCHES "libstdc\\+\\+6")
    message(FATAL_ERROR "libvexmor1 does not depend on the C and C++ libraries: ${last_output}")
  endif()

  # The Python package is pure Python, for Debian's Python 3, over the library package.
  list(GET debs 3 python_deb)
  run("reading python3-vexmor's architecture" dpkg-deb -f "${python_deb}" Architecture)
  if(NOT last_output STREQUAL "all\n")
    message(FATAL_ERROR "python3-vexmor is not for every architecture: ${last_output}")
  endif()
  run("reading python3-vexmor's dependencies" dpkg-deb -f "${python_deb}" Depends)
  if(NOT last_output MATCHES "libvexmor1 \\(>= ${VERSION}\\)" OR NOT last_output MATCHES "python3:any")
    message(FATAL_ERROR "python3-vexmor does not depend on libvexmor1 (>= ${VERSION}) and python3: ${last_output}")
  endif()
  run("listing python3-vexmor" dpkg-deb -c "${python_deb}")
  if(last_output MATCHES "__pycache__|\\.pyc\n")
    message(FATAL_ERROR "python3-vexmor holds compiled files:\n${last_output}")
  endif()

  # Each package its own synopsis (under 80 characters) and a longer text.
  set(synopses "")
  foreach(deb IN LISTS debs)
    run("reading ${deb}'s description" dpkg-deb -f "${deb}" Description)
    if(NOT last_output MATCHES "^([^\n]+)\n( [^\n]+\n)+$")
      message(FATAL_ERROR "${deb} has no synopsis and extended description: ${last_output}")
    endif()
    set(synopsis "${CMAKE_MATCH_1}")
    string(LENGTH "${synopsis}" length)
    if(length GREATER_EQUAL 80 OR synopsis IN_LIST synopses)
      message(FATAL_ERROR "${deb}'s synopsis is too long or another package's: ${synopsis}")
    endif()
    list(APPEND synopses "${synopsis}")
  endforeach()

  # Machine-readable copyrights; the tool's also names the libraries compiled
  # into it, which the library packages do not hold.
  foreach(package libvexmor1 libvexmor-dev vexmor python3-vexmor)
    file(READ "${root}/usr/share/doc/${package}/copyright" copyright)
    expect_dep5("${package}" "${copyright}")
    if(package STREQUAL "vexmor")
      set(expected "CLI11;Henry Schreiner;License: BSD-3-clause;Niels Lohmann;License: Expat;Permission is hereby granted")
    else()
      set(expected "")
      if(copyright MATCHES "CLI11|nlohmann")
        message(FATAL_ERROR "${package}'s copyright names libraries it does not hold:\n${copyright}")
      endif()
    endif()
    foreach(text IN LISTS expected)
      string(FIND "${copyright}" "${text}" at)
      if(at EQUAL -1)
        message(FATAL_ERROR "${package}'s copyright lacks \"${text}\":\n${copyright}")
      endif()
    endforeach()
  endforeach()

  # An outside host, from the unpacked root alone.
  run("configuring the find_package host" ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}/find-package"
      "-DCMAKE_PREFIX_PATH=${root}/usr" -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF)
  run("building the find_package host" ${CMAKE_COMMAND} --build "${WORK_DIR}/find-package")
  set(ENV{LD_LIBRARY_PATH} "${libdir}")
  run("the find_package host" "${WORK_DIR}/find-package/consumer")
  if(NOT last_output MATCHES "United States of America: ")
    message(FATAL_ERROR "the find_package host printed: ${last_output}")
  endif()
  set(ENV{PKG_CONFIG_PATH} "${libdir}/pkgconfig")
  set(ENV{PKG_CONFIG_LIBDIR} "${libdir}/pkgconfig")
  run("pkg-config" pkg-config --cflags --libs vexmor)
  string(STRIP "${last_output}" flags)
  if(NOT flags MATCHES "${root}")
    message(FATAL_ERROR "pkg-config points outside the unpacked root: ${flags}")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  run("building the pkg-config host" ${CC} "${SOURCE_DIR}/consumer.c" ${flags} -o "${WORK_DIR}/pkg-config-host")
  run("the pkg-config host" "${WORK_DIR}/pkg-config-host")

  # A Python host, from the unpacked root alone: the package from its
  # dist-packages, the library found by its SONAME.
  set(ENV{PYTHONPATH} "${root}/usr/lib/python3/dist-packages")
  set(ENV{PYTHONDONTWRITEBYTECODE} 1)
  unset(ENV{VEXMOR_LIBRARY})
  run("the Python host" "${PYTHON}" "${SOURCE_DIR}/python_host.py" "${root}" "${EXAMPLE_PROFILE}")
  if(NOT last_output MATCHES "^Germany: [^\n]+ \\([^\n]+\\)\n$")
    message(FATAL_ERROR "the Python host printed: ${last_output}")
  endif()
  unset(ENV{PYTHONPATH})

  # The tool, with a profile from standard input.
  run("vexmor countries" "${root}/usr/bin/vexmor" countries)
  if(NOT last_output MATCHES "\n1080 +Germany")
    message(FATAL_ERROR "vexmor countries printed: ${last_output}")
  endif()
  run("vexmor show" "${root}/usr/bin/vexmor" show "${EXAMPLE_PROFILE}" 1080)
  if(NOT last_output MATCHES "^Germany \\(1080\\)")
    message(FATAL_ERROR "vexmor show printed: ${last_output}")
  endif()

  # The packaged tool's JSON answers what the packaged schema says.
  run("vexmor's JSON against its installed schema" "${PYTHON}" "${SOURCE_DIR}/../tools/validate_answers.py"
    "${root}/usr/share/vexmor/vexmor-answers.schema.json" "${root}/usr/bin/vexmor"
    "${SOURCE_DIR}/../../contacts/office_keys.inc" "${root}/usr/include/vexmor.h" "${EXAMPLE_PROFILE}")

  # A manual page for each subcommand the packaged tool lists, none for one it
  # does not, each naming its command; vexmor(1) refers to them all.
  run("vexmor --help" "${root}/usr/bin/vexmor" --help)
  vexmor_subcommands("${last_output}" commands)
  set(man "${root}/usr/share/man/man1")
  file(GLOB pages RELATIVE "${man}" "${man}/vexmor-*")
  list(TRANSFORM commands REPLACE "(.+)" "vexmor-\\1.1.gz" OUTPUT_VARIABLE expected_pages)
  list(SORT pages)
  list(SORT expected_pages)
  if(NOT pages STREQUAL expected_pages)
    message(FATAL_ERROR "the manual pages are ${pages}, the subcommands ${commands}")
  endif()
  run("reading vexmor(1)" gzip -dc "${man}/vexmor.1.gz")
  set(top_page "${last_output}")
  foreach(command IN LISTS commands)
    run("reading vexmor-${command}(1)" gzip -dc "${man}/vexmor-${command}.1.gz")
    if(NOT last_output MATCHES "\n\\.SH NAME\nvexmor-${command} \\\\- [^\n]+\n\\.SH SYNOPSIS\n\\.B vexmor\n[^\n]*${command}")
      message(FATAL_ERROR "vexmor-${command}(1) does not name its command:\n${last_output}")
    endif()
    if(NOT top_page MATCHES "\\.SH \"SEE ALSO\"\n(.*\n)?\\.BR vexmor\\\\-${command} \\(1\\)")
      message(FATAL_ERROR "vexmor(1) does not refer to vexmor-${command}(1):\n${top_page}")
    endif()
  endforeach()
  message(STATUS "packages: ${debs}")
elseif(KIND STREQUAL "zip")
  file(GLOB zip "${packages}/vexmor-${VERSION}-win*.zip")
  if(NOT zip)
    message(FATAL_ERROR "no zip in ${packages}")
  endif()
  file(ARCHIVE_EXTRACT INPUT "${zip}" DESTINATION "${WORK_DIR}/unzipped")
  file(GLOB top "${WORK_DIR}/unzipped/vexmor-*")
  expect_files("${top}" bin/VEXMOR.DLL lib/libVEXMOR.dll.a lib/VEXMOR.def include/vexmor.h include/vexmor.hpp
    LINKING.txt CHANGELOG.md COPYRIGHT.txt licenses/mingw-w64.txt)
  file(READ "${top}/licenses/mingw-w64.txt" mingw_copyright)
  if(NOT mingw_copyright MATCHES "winpthreads")
    message(FATAL_ERROR "licenses/mingw-w64.txt does not give the runtime's copyright")
  endif()
  run("building the host" ${CC} "${SOURCE_DIR}/consumer.c" -I "${top}/include" -L "${top}/lib" -lVEXMOR
      -o "${WORK_DIR}/host.exe")
  file(COPY "${top}/bin/VEXMOR.DLL" DESTINATION "${WORK_DIR}")
  run("the host" ${EMULATOR} "${WORK_DIR}/host.exe")
  if(NOT last_output MATCHES "United States of America: ")
    message(FATAL_ERROR "the host printed: ${last_output}")
  endif()
  # The 64-bit zip holds the tool beside the DLL, with its manual as text.
  # Run from the unzipped folder, where no MinGW DLL is: it needs none.
  if(top MATCHES "-win64$")
    expect_files("${top}" bin/vexmor.exe manual/vexmor.txt manual/vexmor-check.txt manual/vexmor-lsp.txt)
    # The notices that the works compiled into vexmor.exe ask for.
    file(READ "${top}/COPYRIGHT.txt" copyright)
    foreach(work "Files: CLI/\\*" "Files: nlohmann/\\*" "Natural Earth" "License: ISC" "bin/vexmor.exe")
      if(NOT copyright MATCHES "${work}")
        message(FATAL_ERROR "COPYRIGHT.txt does not name ${work}")
      endif()
    endforeach()
    run("the tool" ${EMULATOR} "${top}/bin/vexmor.exe" show "${SOURCE_DIR}/../../examples/example.ini" 1222)
    if(NOT last_output MATCHES "^United States of America \\(1222\\) under ")
      message(FATAL_ERROR "vexmor.exe show printed: ${last_output}")
    endif()
    file(READ "${top}/manual/vexmor-check.txt" manual)
    # file(READ) drops CRs: the line ends are read as bytes.
    file(READ "${top}/manual/vexmor-check.txt" first_line HEX LIMIT 200)
    if(NOT first_line MATCHES "^([0-9a-f][0-9a-f])*0d0a" OR NOT manual MATCHES "vexmor-check +- +report" OR NOT manual MATCHES "--fix")
      message(FATAL_ERROR "manual/vexmor-check.txt is not the page of vexmor check as text")
    endif()
  endif()
else()
  message(FATAL_ERROR "KIND must be deb or zip")
endif()
