# The frozen export list (exports.golden) for the scripts that check a built
# module against it. Included by check_shared_object.cmake and
# tests/windows/check_module_image.cmake.

# OUT: the golden exports as name:ordinal:bytes, in the file's order.
function(vexmor_read_golden_exports file out)
  file(STRINGS "${file}" lines)
  set(exports "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*(#|$)")
      continue()
    endif()
    if(NOT line MATCHES "^([A-Za-z_][A-Za-z_0-9]*) ([1-9][0-9]*) ([0-9]+)$")
      message(FATAL_ERROR "${file}: \"${line}\" is not: name ordinal bytes")
    endif()
    list(APPEND exports "${CMAKE_MATCH_1}:${CMAKE_MATCH_2}:${CMAKE_MATCH_3}")
  endforeach()
  set(${out} "${exports}" PARENT_SCOPE)
endfunction()

# Appends to the list PROBLEMS how cmake/VexmorExports.cmake's list (LISTED,
# "name:ordinal:bytes|...") differs from the golden one (GOLDEN), entry by
# entry: a published export keeps its line, its place and its ordinal, and a
# new one stands after them all in both files.
function(vexmor_compare_with_golden golden listed problems)
  set(found "${${problems}}")
  string(REPLACE "|" ";" listed "${listed}")
  list(LENGTH golden golden_count)
  list(LENGTH listed listed_count)
  set(index 0)
  foreach(entry IN LISTS golden)
    if(index LESS listed_count)
      list(GET listed ${index} have)
      if(NOT have STREQUAL entry)
        math(EXPR place "${index} + 1")
        list(APPEND found "entry ${place} of cmake/VexmorExports.cmake is ${have}, the golden list has ${entry}")
      endif()
    else()
      list(APPEND found "cmake/VexmorExports.cmake no longer lists the published ${entry}")
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  if(listed_count GREATER golden_count)
    list(SUBLIST listed ${golden_count} -1 added)
    list(APPEND found "not in tests/abi/exports.golden: ${added} (add a line at its end)")
  endif()
  set(${problems} "${found}" PARENT_SCOPE)
endfunction()
