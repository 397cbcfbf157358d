# The manual pages as plain text for the Windows zip, which has no man: each
# gzipped page of IN_DIR rendered by groff into OUT_DIR/NAME.txt, UTF-8 with
# CR LF line ends so that any Windows editor shows it as it should.
#   cmake -DGROFF=... -DGZIP=... -DIN_DIR=... -DOUT_DIR=... -P VexmorManualText.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR})
file(GLOB pages ${IN_DIR}/*.1.gz)
if(NOT pages)
  message(FATAL_ERROR "no manual pages in ${IN_DIR}")
endif()
foreach(page IN LISTS pages)
  get_filename_component(name ${page} NAME)
  string(REGEX REPLACE "\\.1\\.gz$" "" name ${name})
  execute_process(COMMAND ${GZIP} -dc ${page} OUTPUT_FILE ${OUT_DIR}/${name}.1 RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip -dc ${page} failed")
  endif()
  # No bold, underline or overstrike: the text a text editor shows.
  execute_process(COMMAND ${GROFF} -man -Tutf8 -P-cbou ${OUT_DIR}/${name}.1
    OUTPUT_VARIABLE text RESULT_VARIABLE status ERROR_VARIABLE err)
  file(REMOVE ${OUT_DIR}/${name}.1)
  if(NOT status EQUAL 0 OR text STREQUAL "")
    message(FATAL_ERROR "groff could not render ${page}: ${err}")
  endif()
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${OUT_DIR}/${name}.txt "${text}")
endforeach()
