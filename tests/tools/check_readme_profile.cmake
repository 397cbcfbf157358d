# The README's "complete small profile", taken from the README itself, passes
# vexmor check: the documentation's own example must not fail the check.
#   -DTOOL=... -DREADME=... -DWORK_DIR=...
cmake_minimum_required(VERSION 3.25)
file(READ "${README}" readme)
string(FIND "${readme}" "A complete small profile:" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the README has no complete small profile")
endif()
string(SUBSTRING "${readme}" ${at} -1 rest)
string(REGEX MATCH "```ini\n(.*)" _ "${rest}")
string(FIND "${CMAKE_MATCH_1}" "```" end)
string(SUBSTRING "${CMAKE_MATCH_1}" 0 ${end} profile)
file(MAKE_DIRECTORY "${WORK_DIR}")
file(WRITE "${WORK_DIR}/readme.ini" "${profile}")
execute_process(COMMAND ${TOOL} check "${WORK_DIR}/readme.ini" RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vexmor check on the README's profile exits ${status}:\n${out}${err}\n--- profile:\n${profile}")
endif()
message(STATUS "${out}")
