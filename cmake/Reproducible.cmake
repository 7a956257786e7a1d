# Builds that give the same bytes wherever, whenever and by whomever they run
# (scripts/release; docs/release.md).
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseDate.cmake)

# The build's directories left out of the binaries: debug information and
# __FILE__ name the sources relative to the tree. Off by default, so that a
# developer's debugger and sanitizer reports keep the full paths.
option(KELBRIN_REPRODUCIBLE "Leave the source and build directories out of the binaries, as release builds do" OFF)
if(KELBRIN_REPRODUCIBLE)
  # GCC takes the last map that matches, and the build directory may lie
  # inside the source tree: so the build directory's comes last.
  add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>"
                      "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>")
endif()

# The one moment that every time stamp inside a package shows:
# SOURCE_DATE_EPOCH when the build is given one (scripts/release gives the last
# commit's time), else noon UTC of the release date. Never the clock's.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(KELBRIN_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
  if(NOT KELBRIN_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is '${KELBRIN_SOURCE_DATE_EPOCH}', not a number of seconds")
  endif()
else()
  utc_noon_epoch(${KELBRIN_RELEASE_DATE} KELBRIN_SOURCE_DATE_EPOCH)
endif()
