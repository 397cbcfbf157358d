# At build time, the bash completion: its template with the --format words of
# each command written in from the tool's own format tables (`vexmor
# --format-rows`, "COMMAND FORMAT yes|no" a line), so that the words offered
# are those --format accepts, and a new row is offered without anyone adding it.
#   cmake -DTOOL=... -DTEMPLATE=...bash-completion.in -DOUT=... -P VexmorCompletion.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${TOOL} --format-rows RESULT_VARIABLE status OUTPUT_VARIABLE rows ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TOOL} --format-rows failed (${status}): ${err}")
endif()

# The commands in the tool's order, each with its formats in the table's.
set(commands "")
string(REPLACE "\n" ";" lines "${rows}")
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^([a-z][a-z0-9-]*) ([a-z][a-z0-9-]*) (yes|no)$")
    message(FATAL_ERROR "${TOOL} --format-rows wrote a line that is no row: '${line}'")
  endif()
  if(NOT CMAKE_MATCH_1 IN_LIST commands)
    list(APPEND commands ${CMAKE_MATCH_1})
  endif()
  list(APPEND formats_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
endforeach()
if(NOT commands)
  message(FATAL_ERROR "${TOOL} --format-rows lists no format")
endif()

file(READ ${TEMPLATE} text)
set(mark "@VEXMOR_FORMAT_WORDS@")
if(NOT text MATCHES "\n( *)${mark}\n")
  message(FATAL_ERROR "${TEMPLATE} has no line of its own for ${mark}")
endif()
set(indent "${CMAKE_MATCH_1}")
set(cases "")
foreach(command IN LISTS commands)
  list(JOIN formats_${command} " " words)
  if(cases)
    string(APPEND cases "\n${indent}")
  endif()
  string(APPEND cases "${command}) COMPREPLY=($(compgen -W \"${words}\" -- \"$cur\")) ;;")
endforeach()
string(REPLACE "${mark}" "${cases}" text "${text}")
file(WRITE ${OUT} "${text}")
