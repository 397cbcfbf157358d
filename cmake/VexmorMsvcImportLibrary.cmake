# lib/VEXMOR.lib: an import library in the format MSVC's linker reads, made
# from the module definition with LLVM's llvm-dlltool. On i386 the exports
# are __stdcall under plain names; a host refers to _Name@N. With -k
# llvm-dlltool writes what MSVC's own linker writes for such a DLL: symbol
# _Name@N, imported under its name with the decoration removed. MSVC's
# lib /def: makes no such library from a module definition alone.
include(GNUInstallDirs)

# Required: every zip ships the import library that its LINKING.txt names.
find_program(VEXMOR_LLVM_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14)
if(NOT VEXMOR_LLVM_DLLTOOL)
  message(FATAL_ERROR "llvm-dlltool not found (Debian package llvm; bash scripts/bootstrap.sh installs it): "
                      "it makes lib/VEXMOR.lib, the import library for MSVC")
endif()

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(dlltool_options -m i386:x86-64 -D VEXMOR.DLL)
else()
  set(dlltool_options -m i386 -D VEXMOR.DLL -k)
endif()
# The command as LINKING.txt gives it, run in the unpacked zip's folder; the
# MSVC host test runs what LINKING.txt says.
list(JOIN dlltool_options " " options_text)
set(VEXMOR_DLLTOOL_COMMAND "llvm-dlltool ${options_text} -d lib\\VEXMOR.def -l VEXMOR.lib")

set(VEXMOR_MSVC_IMPORT_LIBRARY ${CMAKE_BINARY_DIR}/lib/VEXMOR.lib)
add_custom_command(OUTPUT ${VEXMOR_MSVC_IMPORT_LIBRARY}
  COMMAND ${VEXMOR_LLVM_DLLTOOL} ${dlltool_options} -d ${VEXMOR_DEF_FILE} -l ${VEXMOR_MSVC_IMPORT_LIBRARY}
  DEPENDS ${VEXMOR_DEF_FILE}
  COMMENT "Making the MSVC import library VEXMOR.lib"
  VERBATIM)
add_custom_target(vexmor_msvc_import_library ALL DEPENDS ${VEXMOR_MSVC_IMPORT_LIBRARY})
install(FILES ${VEXMOR_MSVC_IMPORT_LIBRARY} DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)

# What LINKING.txt says of MSVC's own lib /def:.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(VEXMOR_LINKING_MSVC_NOTE [[
x86-64 names carry no decoration, so MSVC's lib can make the same import
library from the module definition:
    lib /def:lib\VEXMOR.def /machine:x64 /out:VEXMOR.lib
]])
else()
  set(VEXMOR_LINKING_MSVC_NOTE [[
Do not make one with MSVC's lib /def:lib\VEXMOR.def. The exports are
__stdcall under their plain names: a host refers to _GetCountryNameEx@12,
the DLL exports GetCountryNameEx, and an import library that joins the two
is one that a linker writes when it links such a DLL, or llvm-dlltool -k.
From a module definition alone lib makes none that we know of: a host made
with one does not link, or stops at its first call.
]])
endif()
