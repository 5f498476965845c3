# Windows on i686, cross-built with MinGW-w64.
set(MOXTREL_MINGW_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw-common.cmake)
