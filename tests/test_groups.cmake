# Read by ctest before it runs anything (the directory's TEST_INCLUDE_FILES):
# registers the test program's cases as ctest entries, the tests of a folder
# of tests/ to a process (tests/characters/<name>/ is a class's). Each
# process start under the sanitizers costs most of a second of a core (the
# program's globals registered and, at the exit, scanned for leaks), more
# than most cases take, so the cases of a folder share one; a failure still
# names its case in the output, and `ctest -R characters/bix` runs a
# folder. The suites listed as long (the fights of every class, the whole
# game's runs) run a case to a process instead, so that they run side by
# side, and start first.
#
# The list is read from the program itself (--gtest_list_tests) whenever it
# is newer than the list kept beside it, so that a new test file counts at
# the next run without configuring again.
#
# Set by the include file that tests/CMakeLists.txt writes:
#   TEST_SETTINGS   that include file itself
#   TEST_PROGRAM    the test program
#   TEST_SOURCES    the tests' source folder (tests/)
#   TEST_WORKDIR    the folder each process runs in
#   TEST_LIST_FILE  where the entries are kept between runs
#   TEST_LONG       the long suites, by the name their test file gives them

if(NOT EXISTS "${TEST_PROGRAM}")
  add_test(korvantis_tests_NOT_BUILT korvantis_tests_NOT_BUILT)
  return()
endif()

if(NOT EXISTS "${TEST_LIST_FILE}" OR "${TEST_PROGRAM}" IS_NEWER_THAN "${TEST_LIST_FILE}"
   OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${TEST_LIST_FILE}"
   OR "${TEST_SETTINGS}" IS_NEWER_THAN "${TEST_LIST_FILE}")
  # The listing with each case's file.
  set(json "${TEST_LIST_FILE}.json")
  execute_process(COMMAND "${TEST_PROGRAM}" --gtest_list_tests "--gtest_output=json:${json}"
    WORKING_DIRECTORY "${TEST_WORKDIR}"
    OUTPUT_VARIABLE listing RESULT_VARIABLE result ERROR_VARIABLE errors TIMEOUT 120)
  if(NOT result EQUAL 0 OR NOT EXISTS "${json}")
    message(FATAL_ERROR "${TEST_PROGRAM} --gtest_list_tests failed (${result}):\n${errors}")
  endif()
  file(READ "${json}" text)
  file(REMOVE "${json}")
  # Into a list of lines; a bracket would hold the list's separators.
  string(REGEX REPLACE "[][;]" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")

  # Each "name" is a suite's when a "tests" count follows it, a case's when
  # its "file" does.
  set(groups "")
  set(entries "")
  set(name "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^ *\"name\": \"(.*)\",$")
      string(REPLACE "\\/" "/" name "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^ *\"tests\": ")
      set(suite "${name}")
      # The suite as its test file names it: without an instantiation's
      # prefix.
      string(REGEX REPLACE "^.*/" "" suite_name "${suite}")
      list(FIND TEST_LONG "${suite_name}" rank)
    elseif(line MATCHES "^ *\"file\": \"(.*)\",$")
      string(REPLACE "\\/" "/" file "${CMAKE_MATCH_1}")
      if(suite MATCHES "(^|/)DISABLED_" OR name MATCHES "^DISABLED_")
        continue()
      endif()
      if(NOT rank EQUAL -1)
        # A long suite: the case alone, the earlier listed the sooner.
        list(LENGTH TEST_LONG count)
        math(EXPR cost "1000 * (${count} - ${rank})")
        list(APPEND entries "${suite}.${name}")
        set("filter_${suite}.${name}" "${suite}.${name}")
        set("cases_${suite}.${name}" 1)
        set("cost_${suite}.${name}" ${cost})
        continue()
      endif()
      file(RELATIVE_PATH group "${TEST_SOURCES}" "${file}")
      get_filename_component(group "${group}" DIRECTORY)
      if(NOT DEFINED "cases_${group}")
        list(APPEND entries "${group}")
        set("filter_${group}" "")
        set("cases_${group}" 0)
      endif()
      # A suite whose cases lie in one folder is named whole, once.
      if(NOT DEFINED "suite_group_${suite}")
        set("suite_group_${suite}" "${group}")
        string(APPEND "filter_${group}" ":${suite}.*")
      elseif(NOT "${suite_group_${suite}}" STREQUAL "${group}")
        message(FATAL_ERROR "${suite} has cases in tests/${suite_group_${suite}} and tests/${group}: "
          "a suite's cases belong in one folder")
      endif()
      math(EXPR "cases_${group}" "${cases_${group}} + 1")
      # The folders with the most cases first.
      set("cost_${group}" "${cases_${group}}")
    endif()
  endforeach()
  if(entries STREQUAL "")
    message(FATAL_ERROR "${TEST_PROGRAM} lists no tests")
  endif()

  set(out "")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^:" "" filter "${filter_${entry}}")
    string(APPEND out "add_test([==[${entry}]==] \"${TEST_PROGRAM}\" [==[--gtest_filter=${filter}]==])\n"
      "set_tests_properties([==[${entry}]==] PROPERTIES WORKING_DIRECTORY \"${TEST_WORKDIR}\" COST ${cost_${entry}}")
    # A case of its own that skips itself shows as skipped; in a folder the
    # others' passing counts.
    if(cases_${entry} EQUAL 1)
      string(APPEND out " SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==]")
    endif()
    string(APPEND out ")\n")
  endforeach()
  file(WRITE "${TEST_LIST_FILE}" "${out}")
endif()
include("${TEST_LIST_FILE}")
