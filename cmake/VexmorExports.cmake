# The one list of the library's exports, in ordinal order, each with the bytes
# of arguments that a 32-bit __stdcall caller pushes. From it come the module
# definition file of each Windows build, the version script of libvexmor.so,
# the list the module-image test checks the DLL against and the tests' header
# that resolves every export (support/exports.h).
set(VEXMOR_EXPORTS
  GetInternationalData:12
  FillCountryComboBox:8
  GetCountryName:8
  GetWebSite:12
  GetTaxInformation:8
  GetCountryNameEx:12
  GetWebSiteEx:16
  GetTaxInformationEx:12)

set(VEXMOR_DEF_FILE ${CMAKE_BINARY_DIR}/generated/vexmor.def)
set(VEXMOR_VERSION_SCRIPT ${CMAKE_BINARY_DIR}/generated/vexmor.map)

# "Name:ordinal:bytes|..." for the module-image test.
set(VEXMOR_EXPORT_TABLE "")
set(def_lines "")
set(map_lines "")
set(VEXMOR_TEST_EXPORT_TYPES "")
set(VEXMOR_TEST_EXPORT_IDS "")
set(VEXMOR_TEST_EXPORT_RESOLVES "")
set(VEXMOR_TEST_EXPORT_MEMBERS "")
set(ordinal 0)
foreach(export IN LISTS VEXMOR_EXPORTS)
  math(EXPR ordinal "${ordinal} + 1")
  string(REPLACE ":" ";" parts "${export}")
  list(GET parts 0 name)
  list(GET parts 1 bytes)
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
