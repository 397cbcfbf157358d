# What both Windows cross-builds share; the toolchain file of each sets
# VEXMOR_MINGW_PREFIX, CMAKE_SYSTEM_PROCESSOR and VEXMOR_WINE_LOADERS first.
# The -posix compilers are required: the -win32 thread model lacks std::mutex
# and GoogleTest needs it.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${VEXMOR_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VEXMOR_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${VEXMOR_MINGW_PREFIX}-windres)
set(CMAKE_OBJDUMP ${VEXMOR_MINGW_PREFIX}-objdump)
set(CMAKE_DLLTOOL ${VEXMOR_MINGW_PREFIX}-dlltool)

set(CMAKE_FIND_ROOT_PATH /usr/${VEXMOR_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Link libgcc, libstdc++ and winpthread statically so that the DLL and the test
# programs import system DLLs only.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

# ctest runs every Windows test program under Wine's loader for the build's
# architecture.
# Debian keeps the 64-bit loader out of the PATH.
find_program(VEXMOR_WINE NAMES ${VEXMOR_WINE_LOADERS} PATHS /usr/lib/wine)
if(VEXMOR_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VEXMOR_WINE})
endif()
