# The README's export table has a row for every export, by its ordinal: a
# host's author reads the ordinals there.
#   -DREADME=README.md -DEXPORTS=Name:ordinal:bytes|...
cmake_minimum_required(VERSION 3.25)
file(READ "${README}" readme)
string(REPLACE "|" ";" exports "${EXPORTS}")
set(missing "")
foreach(export IN LISTS exports)
  string(REPLACE ":" ";" parts "${export}")
  list(GET parts 0 name)
  list(GET parts 1 ordinal)
  string(FIND "${readme}" "\n| ${ordinal} | `${name}(" at)
  if(at EQUAL -1)
    list(APPEND missing "${ordinal} ${name}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "the README's export table has no row \"| ordinal | `Name(...`\" for: ${missing}")
endif()
