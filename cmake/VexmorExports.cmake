# The one list of the library's exports, each as name:ordinal:argument bytes
# (the bytes that a 32-bit __stdcall caller pushes). An ordinal is written, not
# counted, and never changes: hosts bind by it. A new export takes the next
# free ordinal; tests/abi/exports.golden freezes the published ones and the
# tests compare both DLLs and libvexmor.so with it. From this list come the
# module definition file of each Windows build, the version script of
# libvexmor.so and the tests' header that resolves every export
# (support/exports.h).
set(VEXMOR_EXPORTS
  GetInternationalData:1:12
  FillCountryComboBox:2:8
  GetCountryName:3:8
  GetWebSite:4:12
  GetTaxInformation:5:8
  GetCountryNameEx:6:12
  GetWebSiteEx:7:16
  GetTaxInformationEx:8:12
  GetInternationalDataList:9:16)

# Every entry well formed, no name or ordinal twice, and the ordinals 1..N
# without a gap: a slip here would renumber or drop an export.
function(vexmor_check_exports)
  set(problems "")
  set(names "")
  set(ordinals "")
  foreach(export IN LISTS VEXMOR_EXPORTS)
    if(NOT export MATCHES "^([A-Za-z_][A-Za-z_0-9]*):([1-9][0-9]*):([0-9]+)$")
      list(APPEND problems "\"${export}\" is not name:ordinal:argument bytes")
      continue()
    endif()
    set(name "${CMAKE_MATCH_1}")
    set(ordinal "${CMAKE_MATCH_2}")
    if(name IN_LIST names)
      list(APPEND problems "${name} is listed twice")
    endif()
    if(ordinal IN_LIST ordinals)
      list(APPEND problems "ordinal ${ordinal} is given twice (${name} and ${owner_${ordinal}})")
    endif()
    set(owner_${ordinal} "${name}")
    list(APPEND names "${name}")
    list(APPEND ordinals "${ordinal}")
  endforeach()
  # A function the header declares for hosts but this list leaves out would
  # be built and silently not exported by either module.
  file(READ ${PROJECT_SOURCE_DIR}/include/vexmor.h header)
  string(REGEX MATCHALL "VEXMOR_API[ \t\n]+[A-Za-z_0-9]+[ \t\n]+VEXMOR_CALL[ \t\n]+[A-Za-z_][A-Za-z_0-9]*"
    declarations "${header}")
  foreach(declaration IN LISTS declarations)
    string(REGEX REPLACE "^.*[ \t\n]" "" declared "${declaration}")
    if(NOT declared IN_LIST names)
      list(APPEND problems "include/vexmor.h declares ${declared}, which this list does not export")
    endif()
  endforeach()
  list(LENGTH VEXMOR_EXPORTS count)
  foreach(ordinal RANGE 1 ${count})
    if(NOT ordinal IN_LIST ordinals)
      list(APPEND problems "no export has ordinal ${ordinal}: the ordinals must run from 1 to ${count} without a gap")
    endif()
  endforeach()
  if(problems)
    string(REPLACE ";" "\n  " text "${problems}")
    message(FATAL_ERROR "cmake/VexmorExports.cmake:\n  ${text}")
  endif()
endfunction()
vexmor_check_exports()

set(VEXMOR_DEF_FILE ${CMAKE_BINARY_DIR}/generated/vexmor.def)
set(VEXMOR_VERSION_SCRIPT ${CMAKE_BINARY_DIR}/generated/vexmor.map)

# "Name:ordinal:bytes|...", in the list's order, for the tests that compare it
# and the built modules with tests/abi/exports.golden.
set(VEXMOR_EXPORT_TABLE "")
set(def_lines "")
set(map_lines "")
set(VEXMOR_TEST_EXPORT_TYPES "")
set(VEXMOR_TEST_EXPORT_IDS "")
set(VEXMOR_TEST_EXPORT_RESOLVES "")
set(VEXMOR_TEST_EXPORT_MEMBERS "")
foreach(export IN LISTS VEXMOR_EXPORTS)
  string(REPLACE ":" ";" parts "${export}")
  list(GET parts 0 name)
  list(GET parts 1 ordinal)
  list(GET parts 2 bytes)
  # The 32-bit names carry their __stdcall decoration so that dlltool can make
  # an import library for hosts that call them through vexmor.h; the DLL is
  # linked with --kill-at, which drops it from the exported names. x86-64 has
  # one calling convention and no decoration.
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    string(APPEND def_lines "    ${name}@${bytes} @${ordinal}\n")
  else()
    string(APPEND def_lines "    ${name} @${ordinal}\n")
  endif()
  string(APPEND map_lines "    ${name};\n")
  if(VEXMOR_EXPORT_TABLE)
    string(APPEND VEXMOR_EXPORT_TABLE "|")
  endif()
  string(APPEND VEXMOR_EXPORT_TABLE "${name}:${ordinal}:${bytes}")

  # GetWebSiteEx: GetWebSiteExFunction, kGetWebSiteExName, kGetWebSiteExOrdinal, getWebSiteEx_.
  string(SUBSTRING "${name}" 0 1 first)
  string(SUBSTRING "${name}" 1 -1 rest)
  string(TOLOWER "${first}" first)
  set(member "${first}${rest}_")
  string(APPEND VEXMOR_TEST_EXPORT_TYPES "using ${name}Function = decltype(&::${name});\n")
  string(APPEND VEXMOR_TEST_EXPORT_IDS
    "inline constexpr const char* k${name}Name = \"${name}\";\n"
    "inline constexpr int k${name}Ordinal = ${ordinal};\n")
  string(APPEND VEXMOR_TEST_EXPORT_RESOLVES
    "        ${member} = library_.Get<${name}Function>(k${name}Name, k${name}Ordinal);\n"
    "        ASSERT_NE(${member}, nullptr) << k${name}Name;\n")
  string(APPEND VEXMOR_TEST_EXPORT_MEMBERS "    ${name}Function ${member} = nullptr;\n")
endforeach()

file(CONFIGURE OUTPUT ${VEXMOR_DEF_FILE} CONTENT
"; Exports by ordinal and by plain name, made from cmake/VexmorExports.cmake.
LIBRARY \"VEXMOR.dll\"
EXPORTS
${def_lines}")
configure_file(${PROJECT_SOURCE_DIR}/tests/support/exports.h.in
  ${CMAKE_BINARY_DIR}/generated/tests/support/exports.h @ONLY)
file(CONFIGURE OUTPUT ${VEXMOR_VERSION_SCRIPT} CONTENT
"/* The C ABI of libvexmor.so: these symbols and nothing else (from cmake/VexmorExports.cmake). */
{
  global:
${map_lines}  local:
    *;
};
")
