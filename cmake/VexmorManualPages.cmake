# At build time, the manual pages of the tool, each made with help2man from the
# tool's own --help so that the two cannot drift: vexmor(1) and one page for
# each subcommand that `vexmor --help` lists (vexmor-show(1), ...), gzipped as
# Debian has them. Pages of subcommands that are gone are removed.
#   cmake -DTOOL=... -DHELP2MAN=... -DGZIP=... -DOUT_DIR=... -P VexmorManualPages.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/VexmorSubcommands.cmake)

function(ask_tool out)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TOOL} ${ARGN} failed (${status}): ${err}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The first line of the help is "vexmor: what it does"; of the version,
# "vexmor 1.0.0.1".
ask_tool(help --help)
ask_tool(version --version)
if(NOT help MATCHES "^([^:\n]+): ([^\n]+)")
  message(FATAL_ERROR "the tool's help does not start with its name and what it does:\n${help}")
endif()
set(program ${CMAKE_MATCH_1})
set(summary ${CMAKE_MATCH_2})
string(REGEX MATCH "^[^\n]+" version_line "${version}")
string(REGEX REPLACE "^[^ ]+ " "" version_number "${version_line}")
vexmor_subcommands("${help}" commands)

file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR})

# make_page(NAME WHAT SEE_ALSO HELP2MAN_ARGS...)
function(make_page page what see_also)
  set(include ${OUT_DIR}/${page}.h2m)
  file(WRITE ${include} "[SEE ALSO]\n${see_also}")
  execute_process(COMMAND ${HELP2MAN} --no-info --section=1 "--name=${what}" "--source=${version_line}"
                          --include=${include} --output=${OUT_DIR}/${page}.1 ${ARGN} ${TOOL}
    RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "help2man failed on ${page} (${status}): ${err}")
  endif()
  file(REMOVE ${include})
  # -n: no name or time stamp in the header, so the package is reproducible.
  execute_process(COMMAND ${GZIP} -9nf ${OUT_DIR}/${page}.1 RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${page}.1")
  endif()
endfunction()

# A manual page's NAME line starts in lower case, as whatis lists it.
function(lower_first text out)
  string(SUBSTRING "${text}" 0 1 first)
  string(SUBSTRING "${text}" 1 -1 rest)
  string(TOLOWER "${first}" first)
  set(${out} "${first}${rest}" PARENT_SCOPE)
endfunction()

# help2man names a page after the program its version line gives: vexmor-show
# for `vexmor show --help`.
set(references "")
foreach(command IN LISTS commands)
  list(APPEND references ".BR ${program}\\-${command} (1)")
  lower_first("${commands_${command}}" what)
  make_page(${program}-${command} "${what}" ".BR ${program} (1)\n"
    "--help-option=${command} --help" "--version-string=${program}-${command} ${version_number}")
endforeach()
list(JOIN references ",\n" see_also)
make_page(${program} "${summary}" "${see_also}\n")
