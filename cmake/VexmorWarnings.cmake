# Every target of ours compiles with the same warning set on g++ and MinGW g++.
option(VEXMOR_WERROR "Treat compiler warnings as errors" OFF)

function(vexmor_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(VEXMOR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
