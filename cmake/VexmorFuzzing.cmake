# With VEXMOR_BUILD_FUZZERS every target of the build is compiled for
# libFuzzer: coverage feedback from the library's own code, AddressSanitizer
# and UndefinedBehaviorSanitizer, and any sanitizer report ends the run. The
# fuzz programs themselves link libFuzzer's main (fuzz/CMakeLists.txt).
if(WIN32 OR NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "VEXMOR_BUILD_FUZZERS needs clang on Linux (use the fuzz preset)")
endif()

set(VEXMOR_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
add_compile_options(-fsanitize=fuzzer-no-link ${VEXMOR_SANITIZER_FLAGS})
add_link_options(-fsanitize=address,undefined)
