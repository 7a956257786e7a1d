"""Building the project for the scripts: a tree of one of the CMake presets
(build/PRESET, or a tree of its own with extra options), a cross build with
one of the toolchain files in cmake/ (build/cross/NAME), and the Windows
installers and zips. scripts/test-cross and scripts/test-windows build 64-bit
Windows in the same directory with the same options, so whichever runs second
builds only what the first did not. Every build runs with two jobs under nice:
the machines are shared."""

import dataclasses
import shutil
import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CROSS = ROOT / "build" / "cross"


def run(command, **kwargs):
    """Runs COMMAND, whose parts may be paths; a failure raises."""
    return subprocess.run([str(part) for part in command], check=True, **kwargs)


def output(command, **kwargs):
    """What COMMAND writes on its standard output, as text."""
    return run(command, capture_output=True, text=True, **kwargs).stdout


def make(tree, targets=(), quiet=False):
    """Builds TARGETS (every target when none is named) of a configured TREE."""
    target_options = ["--target", *targets] if targets else []
    run(["nice", "cmake", "--build", tree, "-j2", *target_options], stdout=subprocess.DEVNULL if quiet else None)


def build_preset(preset, targets=(), tree=None, options=()):
    """Configures TREE (build/PRESET by default) with the configure preset PRESET
    and OPTIONS, builds TARGETS quietly and returns the tree. Configuring every
    time is cheap once the tree exists, and keeps it to the preset's settings."""
    tree = Path(tree) if tree else ROOT / "build" / preset
    run(["cmake", "--preset", preset, "-B", tree, *options], cwd=ROOT, stdout=subprocess.DEVNULL)
    make(tree, targets, quiet=True)
    return tree


# Cross builds -------------------------------------------------------------------


def cmake_build(source, build, toolchain, options, targets=()):
    configure = ["cmake", "-S", source, "-B", build, "-DCMAKE_BUILD_TYPE=Release"]
    if toolchain:
        configure.append(f"-DCMAKE_TOOLCHAIN_FILE={toolchain}")
    run(configure + options, stdout=subprocess.DEVNULL)
    make(build, targets)


def build_project(name, toolchain, targets=()):
    """Builds TARGETS (every target when none is named) of the project with its
    tests for the toolchain cmake/TOOLCHAIN.cmake in build/cross/NAME/kelbrin
    and returns that directory. GoogleTest is first built for the target from
    Debian's source, once."""
    directory = CROSS / name
    toolchain_file = ROOT / "cmake" / f"{toolchain}.cmake"
    gtest = directory / "googletest-install"
    if not (gtest / "lib" / "cmake" / "GTest").is_dir():
        cmake_build("/usr/src/googletest", directory / "googletest", toolchain_file,
                    ["-DBUILD_GMOCK=OFF", f"-DCMAKE_INSTALL_PREFIX={gtest}"])
        run(["cmake", "--install", directory / "googletest"], stdout=subprocess.DEVNULL)
    # Tests are listed when ctest runs, not at build time under the emulator.
    options = ["-DKELBRIN_BUILD_APP=OFF", "-DKELBRIN_BUILD_TESTS=ON",
               f"-DGTest_DIR={gtest / 'lib' / 'cmake' / 'GTest'}", "-DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST"]
    cmake_build(ROOT, directory / "kelbrin", toolchain_file, options, targets)
    return directory / "kelbrin"


def wine_prefix(name):
    """The wine prefix of the Windows build build/cross/NAME."""
    return CROSS / name / "wine"


def check_backend(compiler, backend):
    """Fails unless Extended80.h picks BACKEND for the target, as COMPILER sees it."""
    probe = ('#include <type_traits>\n#include "Extended80.h"\n'
             f"static_assert(std::is_same_v<kelbrin::Extended80, kelbrin::{backend}>,"
             f' "{compiler} must use {backend}");\n')
    run([compiler, "-std=c++20", "-fsyntax-only", "-I", ROOT / "solver", "-x", "c++", "-"], input=probe.encode())


# Windows --------------------------------------------------------------------


@dataclasses.dataclass(frozen=True)
class WindowsBuild:
    name: str  # build/cross/<name>
    toolchain: str  # cmake/<toolchain>.cmake
    compiler: str  # the C++ compiler that toolchain file names
    processor: str  # the installer's: x64 or x86


# Both are built with their tests. The 64-bit build is test-cross's too; the
# 32-bit one's tests run in an i386 root (scripts/test-windows-i686).
WINDOWS_X64 = WindowsBuild("windows", "x86_64-w64-mingw32", "x86_64-w64-mingw32-g++-posix", "x64")
WINDOWS_X86 = WindowsBuild("windows-i686", "i686-w64-mingw32", "i686-w64-mingw32-g++-posix", "x86")
PACKAGES = ROOT / "build" / "package"


def windows_packages():
    """Builds the installer and the zip of each Windows build (and what they hold),
    copies them into build/package and returns their paths."""
    PACKAGES.mkdir(parents=True, exist_ok=True)
    made = []
    for windows in [WINDOWS_X64, WINDOWS_X86]:
        build = build_project(windows.name, windows.toolchain, ["windows_packages"])
        for artefact in sorted((build / "packaging" / "windows").glob(f"kelbrin-*-{windows.processor}.*")):
            for old in PACKAGES.glob(f"kelbrin-*-{windows.processor}{artefact.suffix}"):
                old.unlink()
            made.append(Path(shutil.copy2(artefact, PACKAGES)))
    return made
