# Cross-builds the 64-bit Windows DLL with MinGW-w64, tested under Wine's
# 64-bit loader.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VEXMOR_MINGW_PREFIX x86_64-w64-mingw32)
set(VEXMOR_WINE_LOADERS wine64)
include(${CMAKE_CURRENT_LIST_DIR}/MinGWToolchain.cmake)
