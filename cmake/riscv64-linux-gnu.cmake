# 64-bit RISC-V, with Debian's g++-riscv64-linux-gnu, run under qemu-riscv64.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(KELBRIN_CROSS_TRIPLE riscv64-linux-gnu)
set(KELBRIN_CROSS_QEMU qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/LinuxGnuCross.cmake)
