# Read by ctest before it runs anything (the directory's TEST_INCLUDE_FILES):
# registers the test program's cases as ctest entries, a whole suite to a
# process. Each process start under the sanitizers costs most of a second of
# a core (the program's globals registered and, at the exit, scanned for
# leaks), far more than most cases take, so the cases of a suite share one;
# a failure still names its case in the output. The cases of a
# value-parameterised suite (one per class, per mode...) each keep a process
# of their own: they are the long fights, and run side by side.
#
# The list is read from the program itself (--gtest_list_tests) whenever it
# is newer than the list kept beside it, so that a new test file counts at
# the next run without configuring again.
#
# Set by the include file that tests/CMakeLists.txt writes:
#   TEST_SETTINGS   that include file itself
#   TEST_PROGRAM    the test program
#   TEST_WORKDIR    the folder each process runs in
#   TEST_LIST_FILE  where the entries are kept between runs
#   TEST_LONG       suites whose processes start first (longest first):
#                   ctest starts the costliest entries first, and without
#                   the times of an earlier run (a fresh build) it knows
#                   only these

if(NOT EXISTS "${TEST_PROGRAM}")
  add_test(korvantis_tests_NOT_BUILT korvantis_tests_NOT_BUILT)
  return()
endif()

if(NOT EXISTS "${TEST_LIST_FILE}" OR "${TEST_PROGRAM}" IS_NEWER_THAN "${TEST_LIST_FILE}"
   OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${TEST_LIST_FILE}"
   OR "${TEST_SETTINGS}" IS_NEWER_THAN "${TEST_LIST_FILE}")
  execute_process(COMMAND "${TEST_PROGRAM}" --gtest_list_tests
    WORKING_DIRECTORY "${TEST_WORKDIR}"
    OUTPUT_VARIABLE listing RESULT_VARIABLE result ERROR_VARIABLE errors TIMEOUT 120)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TEST_PROGRAM} --gtest_list_tests failed (${result}):\n${errors}\n${listing}")
  endif()

  # One entry: its name, the filter of its cases, and its cost rank.
  set(out "")
  set(count 0)
  macro(entry_write name filter cases)
    set(cost 0)
    list(FIND TEST_LONG "${suite_name}" rank)
    list(LENGTH TEST_LONG long_count)
    if(NOT rank EQUAL -1)
      math(EXPR cost "1000 * (${long_count} - ${rank})")
    endif()
    string(APPEND out "add_test([==[${name}]==] \"${TEST_PROGRAM}\" [==[--gtest_filter=${filter}]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY \"${TEST_WORKDIR}\" COST ${cost}")
    # A case of its own that skips itself shows as skipped; in a suite the
    # others' passing counts.
    if(${cases} EQUAL 1)
      string(APPEND out " SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==]")
    endif()
    string(APPEND out ")\n")
    math(EXPR count "${count} + 1")
  endmacro()
  macro(suite_flush)
    if(NOT suite STREQUAL "" AND NOT suite_cases STREQUAL "")
      list(LENGTH suite_cases n)
      if(suite MATCHES "/")
        foreach(c IN LISTS suite_cases)
          entry_write("${suite}${c}" "${suite}${c}" 1)
        endforeach()
      else()
        entry_write("${suite_name}" "${suite}*" ${n})
      endif()
    endif()
    set(suite_cases "")
  endmacro()

  set(suite "")
  set(suite_cases "")
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    # What follows a '#' is a parameter's value, shown for the reader.
    string(REGEX REPLACE " *#.*" "" line "${line}")
    if(line MATCHES "^([^ ].*\\.)$")
      set(next "${CMAKE_MATCH_1}")
      suite_flush()
      set(suite "${next}")
      # The suite as a test file names it: without an instantiation's
      # prefix and the dot.
      string(REGEX REPLACE "^.*/|\\.$" "" suite_name "${suite}")
      if(suite MATCHES "(^|/)DISABLED_")
        set(suite "")
      endif()
    elseif(line MATCHES "^  ([^ ]+)$" AND NOT suite STREQUAL "")
      set(case "${CMAKE_MATCH_1}")
      if(NOT case MATCHES "^DISABLED_")
        list(APPEND suite_cases "${case}")
      endif()
    endif()
  endforeach()
  suite_flush()
  if(count EQUAL 0)
    message(FATAL_ERROR "${TEST_PROGRAM} lists no tests:\n${listing}")
  endif()
  file(WRITE "${TEST_LIST_FILE}" "${out}")
endif()
include("${TEST_LIST_FILE}")
