# Cross build for Windows with MinGW-w64, posix thread model, on the processor named by
# MOXTREL_MINGW_PROCESSOR (set by the toolchain file that includes this one). The
# compiler's own runtime is linked statically, so the programs import system DLLs only.
# Test programs run under Wine, through the build's runner (cmake/MoxtrelTesting.cmake).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${MOXTREL_MINGW_PROCESSOR})

set(MOXTREL_MINGW_TRIPLE ${MOXTREL_MINGW_PROCESSOR}-w64-mingw32)
set(CMAKE_C_COMPILER ${MOXTREL_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MOXTREL_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MOXTREL_MINGW_TRIPLE}-windres)
set(MOXTREL_OBJDUMP ${MOXTREL_MINGW_TRIPLE}-objdump)

set(CMAKE_FIND_ROOT_PATH /usr/${MOXTREL_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
