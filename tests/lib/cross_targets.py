"""The processors the core must give the same bits on, each a cross build of
cmake/'s toolchain files in build/cross/NAME: its compiler, the command that
runs its programs here, the Extended80 backend its build must pick, and what
its programs run with. scripts/test-cross runs TARGETS; the 32-bit Windows
target, WINDOWS_I686, needs a 32-bit wine and runs in an i386 root
(scripts/test-windows-i686)."""

import dataclasses
import os

import wine
from build import CROSS, WINDOWS_X64, WINDOWS_X86, run, wine_prefix


@dataclasses.dataclass(frozen=True)
class Target:
    name: str
    toolchain: str  # cmake/<toolchain>.cmake
    compiler: str  # the C++ compiler that toolchain file names
    package: str  # the Debian package that brings it
    runner: tuple  # the command that runs a program built for the target
    backend: str  # the Extended80 the build must pick
    suffix: str = ""  # of its executables
    big_endian: bool = False


def qemu(name, triple):
    return (f"qemu-{name}", "-L", f"/usr/{triple}")


def windows_target(windows, package):
    """The Windows build WINDOWS (build.py's) as a target: MinGW's long double
    is the x87 format; the decimal mark comes from the user's regional
    settings through the Windows locale API."""
    return Target(windows.name, windows.toolchain, windows.compiler, package, ("wine",), "X87Extended80", ".exe")


TARGETS = [
    # 64-bit ARM: little-endian, 128-bit long double.
    Target("aarch64", "aarch64-linux-gnu", "aarch64-linux-gnu-g++", "g++-aarch64-linux-gnu",
           qemu("aarch64", "aarch64-linux-gnu"), "SoftExtended80"),
    # The x87 in 32-bit mode: 12-byte long double, arguments on the stack, the x87
    # also used for double, and no unsigned __int128 for the software backend.
    Target("i686", "i686-linux-gnu", "i686-linux-gnu-g++", "g++-i686-linux-gnu",
           qemu("i386", "i686-linux-gnu"), "X87Extended80"),
    # Big-endian: every bit pattern goes through the other byte order.
    Target("s390x", "s390x-linux-gnu", "s390x-linux-gnu-g++", "g++-s390x-linux-gnu",
           qemu("s390x", "s390x-linux-gnu"), "SoftExtended80", big_endian=True),
    # Another 64-bit instruction set with a 128-bit long double.
    Target("riscv64", "riscv64-linux-gnu", "riscv64-linux-gnu-g++", "g++-riscv64-linux-gnu",
           qemu("riscv64", "riscv64-linux-gnu"), "SoftExtended80"),
    # The build directory is scripts/test-windows's too.
    windows_target(WINDOWS_X64, "g++-mingw-w64-x86-64-posix"),
]
WINDOWS_I686 = windows_target(WINDOWS_X86, "g++-mingw-w64-i686-posix")

# The locales the tests and the comparison use.
LOCALES = [("C", "C.UTF-8"), ("hu_HU", "hu_HU.UTF-8")]


def locale_directory(target):
    return CROSS / target.name / "locale"


def compile_big_endian_locales(target):
    """glibc cannot read the host's little-endian locale archive on a big-endian
    processor, so the target gets the locales it needs compiled in its byte order."""
    directory = locale_directory(target)
    directory.mkdir(parents=True, exist_ok=True)
    for source, name in LOCALES:
        run(["localedef", "--big-endian", "-i", source, "-f", "UTF-8", directory / name])


def target_environment(target):
    """What the target's programs run with: Windows ones in a wine prefix of their
    own, big-endian ones with locales in their own byte order."""
    if target.runner[0] == "wine":
        return wine.environment(wine_prefix(target.name))
    if target.big_endian:
        return dict(os.environ, LOCPATH=str(locale_directory(target)))
    return dict(os.environ)
