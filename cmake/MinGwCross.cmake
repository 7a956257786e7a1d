# Cross-compiling for Windows with Debian's MinGW-w64 (g++-mingw-w64-*-posix,
# its headers and libraries under /usr/TRIPLE). A target's toolchain file sets
# CMAKE_SYSTEM_PROCESSOR and KELBRIN_CROSS_TRIPLE and includes this file.
# MinGW's long double is the x87 format on both processors, so the build picks
# the x87 backend. Programs built here run under wine, test discovery included.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${KELBRIN_CROSS_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KELBRIN_CROSS_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KELBRIN_CROSS_TRIPLE}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${KELBRIN_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime linked in, so that a program runs without MinGW's DLLs beside
# it; and no time of linking in the PE header, which MinGW's linker otherwise
# writes there, so that the same sources link to the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")

set(CMAKE_CROSSCOMPILING_EMULATOR wine)
