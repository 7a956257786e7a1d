# 32-bit Windows, with Debian's g++-mingw-w64-i686-posix. Its programs need a
# 32-bit wine, which the project's machines never get: scripts/test-windows-i686
# runs them in an i386 root, where the kernel runs i386 code.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(KELBRIN_CROSS_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/MinGwCross.cmake)
