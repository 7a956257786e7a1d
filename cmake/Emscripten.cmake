# WebAssembly with Debian's emscripten: the core, the rules, kelbrin-solve and
# the page's module (web/). Programs built here run under node, the tables'
# and the page's generators included.
#
# WebAssembly has no x87, so Extended80.h picks the software backend by itself.

# 3.1.6's loader takes node 18's fetch for a browser's and fails to read the
# .wasm from a file; without it, it reads the file as it does under older nodes.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch CACHE STRING "Runs a program built for WebAssembly")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# The linker runs emscripten's JavaScript optimizer under node, which needs
# Debian's acorn from /usr/share/nodejs; a node not built by Debian does not
# look there by itself.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# Without them a throw aborts the module. The native encoding is smaller and
# faster than the one emulated through JavaScript, and runs in every current
# browser and node.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions")

# The solver asks for -frounding-math so that the x87 backend's steps stay as
# written; WebAssembly rounds to nearest only, and the software backend that
# runs here never changes the mode, so clang's warning that it cannot honour
# other modes says nothing about this build.
string(APPEND CMAKE_CXX_FLAGS_INIT " -Wno-unsupported-floating-point-opt")
