# Profile text reaches the terminal escaped: no control byte from the profile
# in what show, matrix and check print, its bytes shown as \xNN, and columns
# cut between characters.
#   -DTOOL=... -DPROFILE=...
cmake_minimum_required(VERSION 3.25)
string(ASCII 27 escape)
string(ASCII 7 bell)
foreach(command "show;${PROFILE};1080" "matrix;${PROFILE}" "check;${PROFILE}")
  execute_process(COMMAND ${TOOL} ${command} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  list(GET command 0 name)
  if(status GREATER 1)
    message(FATAL_ERROR "vexmor ${name} exits ${status}: ${err}")
  endif()
  string(FIND "${out}" "${escape}" raw_escape)
  string(FIND "${out}" "${bell}" raw_bell)
  if(NOT raw_escape EQUAL -1 OR NOT raw_bell EQUAL -1)
    message(FATAL_ERROR "vexmor ${name} passes the profile's control bytes to the terminal:\n${out}")
  endif()
  if(NOT name STREQUAL "check" AND NOT out MATCHES "\\\\x1b\\]0;pwned")
    message(FATAL_ERROR "vexmor ${name} does not show the escape sequence escaped:\n${out}")
  endif()
  set(out_${name} "${out}")
endforeach()
# A cut in a row of UTF-8 names falls between characters: the cell is its
# first 17 characters and the mark of the cut.
if(NOT out_matrix MATCHES "\n1073 France +B VEXMOR Customer~ L Büro München €€~ ")
  message(FATAL_ERROR "vexmor matrix cuts or pads UTF-8 cells wrongly:\n${out_matrix}")
endif()
if(NOT out_show MATCHES "Modem    \\\\xff\\\\xfe ")
  message(FATAL_ERROR "vexmor show does not escape bytes that are no UTF-8:\n${out_show}")
endif()
