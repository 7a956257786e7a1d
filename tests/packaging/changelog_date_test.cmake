# debian_changelog_date and utc_noon_epoch (the packages' time in a build given
# no SOURCE_DATE_EPOCH) against GNU date, over the days their arithmetic could get
# wrong: the epoch, January and February (counted in the year before), leap days,
# the century years that are and are not leap years, and month ends. It must also
# hand back the caller's SOURCE_DATE_EPOCH, which reproducible builds set.
# Usage: cmake -DSOURCE_DIR=... -P changelog_date_test.cmake
include(${SOURCE_DIR}/cmake/ReleaseDate.cmake)

set(days
  1970-01-01  # the epoch itself
  1999-12-31  # the year before a century leap year ends
  2000-02-29  # a century that is a leap year
  2000-03-01
  2024-01-31  # January, counted in the year before
  2024-02-29  # an ordinary leap day
  2026-12-15  # the first release
  2027-02-28  # February of a common year
  2027-03-01
  2100-02-28  # a century that is not a leap year
  2100-03-01
  2400-02-29)

set(ENV{SOURCE_DATE_EPOCH} 1234567890)
set(failed FALSE)
foreach(day ${days})
  debian_changelog_date(${day} actual)
  execute_process(COMMAND date -u -R -d "${day} 12:00"
                  OUTPUT_VARIABLE expected OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  if(NOT actual STREQUAL expected)
    message(SEND_ERROR "${day}: expected '${expected}', got '${actual}'")
    set(failed TRUE)
  endif()
  utc_noon_epoch(${day} actual_epoch)
  execute_process(COMMAND date -u +%s -d "${day} 12:00"
                  OUTPUT_VARIABLE expected_epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  if(NOT actual_epoch STREQUAL expected_epoch)
    message(SEND_ERROR "${day} noon UTC: expected ${expected_epoch} s, got ${actual_epoch} s")
    set(failed TRUE)
  endif()
endforeach()
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL 1234567890)
  message(SEND_ERROR "SOURCE_DATE_EPOCH left as '$ENV{SOURCE_DATE_EPOCH}', not the caller's 1234567890")
  set(failed TRUE)
endif()
if(NOT failed)
  message("PASS")
endif()
