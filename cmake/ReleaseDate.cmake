# Moments made from a calendar date, for builds that must not depend on when
# they run: the date is given (KELBRIN_RELEASE_DATE), never read from the clock.

# utc_noon_epoch(YYYY-MM-DD OUT_VAR): the seconds since 1970-01-01 00:00 UTC of
# noon UTC that day. The days since 1970-01-01 of a proleptic Gregorian date,
# counted from March so that the leap day ends the year.
function(utc_noon_epoch iso_date out_var)
  if(NOT iso_date MATCHES "^([0-9][0-9][0-9][0-9])-0?([0-9]+)-0?([0-9]+)$")
    message(FATAL_ERROR "not a YYYY-MM-DD date: '${iso_date}'")
  endif()
  set(year ${CMAKE_MATCH_1})
  set(month ${CMAKE_MATCH_2})
  set(day ${CMAKE_MATCH_3})
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR days "365 * ${year} + ${year} / 4 - ${year} / 100 + ${year} / 400
                  + (153 * ${month} + 2) / 5 + ${day} - 1 - 719468")
  math(EXPR noon "${days} * 86400 + 12 * 3600")
  set(${out_var} ${noon} PARENT_SCOPE)
endfunction()

# debian_changelog_date(YYYY-MM-DD OUT_VAR): noon UTC of that day as a Debian
# changelog entry dates itself, the RFC 5322 way ("Tue, 15 Dec 2026 12:00:00
# +0000"), which lintian checks down to the day of the week. string(TIMESTAMP)
# formats any moment given as SOURCE_DATE_EPOCH.
function(debian_changelog_date iso_date out_var)
  utc_noon_epoch(${iso_date} noon)
  set(caller_epoch "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${noon})
  string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${caller_epoch}")
  set(${out_var} "${date}" PARENT_SCOPE)
endfunction()
