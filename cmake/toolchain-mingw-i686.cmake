# Cross-builds the 32-bit Windows DLL with MinGW-w64, tested under Wine.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(VEXMOR_MINGW_PREFIX i686-w64-mingw32)
set(VEXMOR_WINE_LOADERS wine)
include(${CMAKE_CURRENT_LIST_DIR}/MinGWToolchain.cmake)
