# Cross-compiling for Linux with one of Debian's cross toolchains
# (g++-TRIPLE, its libraries under /usr/TRIPLE). A target's toolchain file sets
# CMAKE_SYSTEM_PROCESSOR and KELBRIN_CROSS_TRIPLE, names its qemu-user emulator
# in KELBRIN_CROSS_QEMU and includes this file. Programs built here run under
# that emulator, test discovery included.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${KELBRIN_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${KELBRIN_CROSS_TRIPLE}-g++)

set(KELBRIN_CROSS_SYSROOT /usr/${KELBRIN_CROSS_TRIPLE})
list(APPEND CMAKE_FIND_ROOT_PATH ${KELBRIN_CROSS_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${KELBRIN_CROSS_QEMU} -L ${KELBRIN_CROSS_SYSROOT})
