# Builds the zip, unpacks it and does what its LINKING.txt tells an MSVC
# user, with LLVM's MSVC-compatible tools standing in for MSVC's: cl is clang
# for the MSVC ABI and lld-link, lib /def: is lld-link /def:, and every
# llvm-dlltool command runs as given. Each import library, the shipped one
# and each one made so, links msvc_host.c, which must import every export
# by its plain name and get every answer right under Wine beside the DLL.
#   -DBUILD_DIR=... -DWORK_DIR=... -DSOURCE_DIR=... -DCPACK=... -DEMULATOR=...
#   -DCLANG=... -DLLD_LINK=... -DLLVM_DLLTOOL=... -DLLVM_READOBJ=... -DKERNEL32=...
#   -DPOINTER_BYTES=4|8 "-DEXPORTS=Name:...|..."
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../consumer/run_step.cmake)

foreach(tool CLANG LLD_LINK LLVM_DLLTOOL LLVM_READOBJ KERNEL32)
  if(NOT ${tool} OR NOT EXISTS "${${tool}}")
    message(FATAL_ERROR "${tool} not found (${${tool}}): bash scripts/bootstrap.sh installs clang, lld and llvm")
  endif()
endforeach()
if(POINTER_BYTES EQUAL 8)
  set(target x86_64-pc-windows-msvc)
  set(link_options "")
else()
  set(target i686-pc-windows-msvc)
  # MinGW's kernel32 import library has no safe exception handler tables.
  set(link_options -safeseh:no)
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
run("building the zip" ${CPACK} -G ZIP --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}/packages")
file(GLOB zip "${WORK_DIR}/packages/vexmor-*-win*.zip")
if(NOT zip)
  message(FATAL_ERROR "cpack made no zip in ${WORK_DIR}/packages")
endif()
file(ARCHIVE_EXTRACT INPUT "${zip}" DESTINATION "${WORK_DIR}/unzipped")
file(GLOB top "${WORK_DIR}/unzipped/vexmor-*")
foreach(file bin/VEXMOR.DLL include/vexmor.h lib/VEXMOR.lib lib/VEXMOR.def LINKING.txt)
  if(NOT EXISTS "${top}/${file}")
    message(FATAL_ERROR "the zip lacks ${file}")
  endif()
endforeach()

# The MSVC commands of LINKING.txt: its indented lines that start with cl, lib or llvm-dlltool.
file(STRINGS "${top}/LINKING.txt" lines REGEX "^    (cl|lib|llvm-dlltool) ")
set(shipped "")
set(recipes "")
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  string(REPLACE "\\" "/" line "${line}")
  separate_arguments(words UNIX_COMMAND "${line}")
  list(POP_FRONT words tool)
  if(tool STREQUAL "cl")
    # cl host.c /Iinclude IMPORT_LIBRARY: the last word names the library.
    list(GET words -1 shipped)
  else()
    list(APPEND recipes "${line}")
  endif()
endforeach()
if(NOT shipped STREQUAL "lib/VEXMOR.lib")
  message(FATAL_ERROR "LINKING.txt links MSVC hosts with \"${shipped}\", not lib\\VEXMOR.lib:\n${lines}")
endif()
if(NOT recipes)
  message(FATAL_ERROR "LINKING.txt gives no command that makes the import library:\n${lines}")
endif()

# Expected imports: every export's plain name.
string(REPLACE "|" ";" exports "${EXPORTS}")
set(expected_imports "")
foreach(export IN LISTS exports)
  string(REGEX REPLACE ":.*" "" name "${export}")
  list(APPEND expected_imports "${name}")
endforeach()
list(SORT expected_imports)

run("compiling the host" ${CLANG} --target=${target} -ffreestanding -O2 -Wall -Wextra -Werror
    -I "${SOURCE_DIR}/sdk" -I "${top}/include" -c "${SOURCE_DIR}/msvc_host.c" -o "${WORK_DIR}/msvc_host.obj")
string(REPLACE "/" "\\" profile "Z:${SOURCE_DIR}/profile.ini")
set(ENV{VEXMOR_HOST_PROFILE} "${profile}")

# host_with(WHAT LIBRARY): links, inspects and runs the host with one import library.
set(hosts 0)
function(host_with what library)
  math(EXPR index "${hosts} + 1")
  set(hosts ${index} PARENT_SCOPE)
  set(dir "${WORK_DIR}/host-${index}")
  file(MAKE_DIRECTORY "${dir}")
  run("linking the host with ${what}" ${LLD_LINK} -nologo -subsystem:console -nodefaultlib -entry:HostMain
      ${link_options} "-out:${dir}/msvc_host.exe" "${WORK_DIR}/msvc_host.obj" "${library}" "${KERNEL32}")
  run("reading the host's imports" ${LLVM_READOBJ} --coff-imports "${dir}/msvc_host.exe")
  if(NOT last_output MATCHES "Name: [Vv][Ee][Xx][Mm][Oo][Rr]\\.[Dd][Ll][Ll]\n[^}]*}")
    message(FATAL_ERROR "the host linked with ${what} imports nothing from VEXMOR.DLL:\n${last_output}")
  endif()
  string(REGEX MATCHALL "Symbol: [^ \n]+" symbols "${CMAKE_MATCH_0}")
  list(TRANSFORM symbols REPLACE "^Symbol: " "")
  list(SORT symbols)
  if(NOT symbols STREQUAL expected_imports)
    message(FATAL_ERROR "the host linked with ${what} imports ${symbols} from VEXMOR.DLL, not ${expected_imports}")
  endif()
  file(COPY "${top}/bin/VEXMOR.DLL" DESTINATION "${dir}")
  execute_process(COMMAND ${EMULATOR} "${dir}/msvc_host.exe" RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT out MATCHES "every answer right")
    message(FATAL_ERROR "the host linked with ${what} failed (${status}):\n${out}\n${err}")
  endif()
  message(STATUS "the host linked with ${what}:\n${out}")
endfunction()

host_with("the shipped lib\\VEXMOR.lib" "${top}/${shipped}")

# Each recipe in a fresh copy of the unpacked zip, as a user runs it there.
foreach(recipe IN LISTS recipes)
  separate_arguments(words UNIX_COMMAND "${recipe}")
  list(POP_FRONT words tool)
  if(tool STREQUAL "lib")
    # LLVM 14's llvm-lib ignores /def:; lld-link given /def: and no input
    # makes the import library as lib /def: does.
    set(command ${LLD_LINK} ${words})
  else()
    set(command ${LLVM_DLLTOOL} ${words})
  endif()
  list(FIND words -l at)
  if(at GREATER_EQUAL 0)
    math(EXPR at "${at} + 1")
    list(GET words ${at} output)
  else()
    list(FILTER words INCLUDE REGEX "^/out:")
    string(REPLACE "/out:" "" output "${words}")
  endif()
  math(EXPR copy "${hosts} + 1")
  set(folder "${WORK_DIR}/recipe-${copy}")
  file(COPY "${top}/" DESTINATION "${folder}")
  file(REMOVE "${folder}/${output}")
  execute_process(COMMAND ${command} WORKING_DIRECTORY "${folder}" RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT EXISTS "${folder}/${output}")
    message(FATAL_ERROR "LINKING.txt's \"${recipe}\" failed (${status}) or made no ${output}:\n${out}\n${err}")
  endif()
  host_with("what \"${recipe}\" made" "${folder}/${output}")
endforeach()
