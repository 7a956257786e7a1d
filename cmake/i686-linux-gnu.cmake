# 32-bit x86 (the x87 in 32-bit mode), with Debian's g++-i686-linux-gnu, run under qemu-i386.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(KELBRIN_CROSS_TRIPLE i686-linux-gnu)
set(KELBRIN_CROSS_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/LinuxGnuCross.cmake)
