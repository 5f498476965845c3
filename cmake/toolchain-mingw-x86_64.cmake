# Windows on x86_64, cross-built with MinGW-w64.
set(MOXTREL_MINGW_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw-common.cmake)
