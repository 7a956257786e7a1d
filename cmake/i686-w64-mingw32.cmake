# 32-bit Windows, with Debian's g++-mingw-w64-i686-posix. Its programs need a
# 32-bit wine, which the project's machines do not have: they are built here,
# not run.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(KELBRIN_CROSS_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/MinGwCross.cmake)
