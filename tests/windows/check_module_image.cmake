# Inspects VEXMOR.DLL with objdump: i386 PE (or PE32+ x86-64), system DLL
# imports only, export directory name, exactly the exports of the frozen list
# tests/abi/exports.golden, each by plain name at its ordinal, and on i386 each
# removing its own argument bytes (ret $N); and the configured export list is
# the golden one.
#   -DOBJDUMP=... -DMODULE=... -DGOLDEN=.../exports.golden -DEXPORTS=Name:ordinal:bytes|...
#   -DPOINTER_BYTES=4|8
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../abi/exports_golden.cmake)
execute_process(COMMAND ${OBJDUMP} -p ${MODULE} OUTPUT_VARIABLE headers RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "objdump -p failed on ${MODULE}")
endif()

set(failures "")
vexmor_read_golden_exports("${GOLDEN}" golden)
vexmor_compare_with_golden("${golden}" "${EXPORTS}" failures)
if(POINTER_BYTES EQUAL 8)
  if(NOT headers MATCHES "file format pei-x86-64" OR NOT headers MATCHES "Magic[ \t]+020b")
    list(APPEND failures "not a PE32+ x86-64 image")
  endif()
elseif(NOT headers MATCHES "file format pei-i386")
  list(APPEND failures "not an i386 PE image")
endif()
if(NOT headers MATCHES "\n[ \t]+DLL\n")
  list(APPEND failures "the image is not flagged as a DLL")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
foreach(entry IN LISTS imports)
  string(REPLACE "DLL Name: " "" dll "${entry}")
  string(TOUPPER "${dll}" dll)
  if(NOT dll MATCHES "^(KERNEL32|USER32|MSVCRT|ADVAPI32|NTDLL|GDI32|API-MS-WIN-[A-Z0-9-]+)\\.DLL$")
    list(APPEND failures "imports a non-system DLL: ${dll}")
  endif()
endforeach()

if(NOT headers MATCHES "Name[ \t]+[0-9a-f]+ VEXMOR\\.dll")
  list(APPEND failures "export directory does not name the module VEXMOR.dll")
endif()

# objdump lists each name as "[i] Name" where i indexes the export address
# table, so its ordinal is the ordinal base + i.
string(REGEX MATCH "Ordinal Base[ \t]+([0-9]+)" _ "${headers}")
set(base "${CMAKE_MATCH_1}")
string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n([^\n]+\n)*" name_table "${headers}")
string(REGEX MATCHALL "\\[ *[0-9]+\\] [A-Za-z_@0-9]+" names "${name_table}")
set(exported "")
foreach(entry IN LISTS names)
  string(REGEX MATCH "\\[ *([0-9]+)\\] (.+)" _ "${entry}")
  math(EXPR ordinal "${base} + ${CMAKE_MATCH_1}")
  list(APPEND exported "${CMAKE_MATCH_2}:${ordinal}")
endforeach()
string(REGEX MATCHALL "\\+base\\[ *[0-9]+\\]" addresses "${headers}")
list(LENGTH golden wanted_count)
list(LENGTH exported named_count)
list(LENGTH addresses address_count)
if(NOT named_count EQUAL wanted_count OR NOT address_count EQUAL wanted_count)
  list(APPEND failures "exports ${address_count} ordinals and ${named_count} names (${exported}), expected ${wanted_count}")
endif()

foreach(export IN LISTS golden)
  string(REPLACE ":" ";" parts "${export}")
  list(GET parts 0 name)
  list(GET parts 1 ordinal)
  list(GET parts 2 bytes)
  if(NOT "${name}:${ordinal}" IN_LIST exported)
    list(APPEND failures "${name} is not exported by name at ordinal ${ordinal}")
  endif()
  if(POINTER_BYTES EQUAL 8)
    # One calling convention: the caller removes the arguments.
    continue()
  endif()
  # The __stdcall symbol is decorated with its argument bytes; its body must
  # return with ret $bytes.
  execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn --disassemble=_${name}@${bytes} ${MODULE}
                  OUTPUT_VARIABLE body)
  string(REGEX REPLACE ".*<_${name}@${bytes}>:" "" body "${body}")
  math(EXPR hex "${bytes}" OUTPUT_FORMAT HEXADECIMAL)
  if(NOT body MATCHES "ret")
    list(APPEND failures "no code for _${name}@${bytes} (decorated for ${bytes} argument bytes)")
  elseif(NOT body MATCHES "ret +\\$${hex}")
    list(APPEND failures "${name} does not end with ret $${hex}")
  endif()
endforeach()

if(failures)
  string(REPLACE ";" "\n  " text "${failures}")
  message(FATAL_ERROR "VEXMOR.DLL:\n  ${text}")
endif()
message(STATUS "VEXMOR.DLL image checks passed")
