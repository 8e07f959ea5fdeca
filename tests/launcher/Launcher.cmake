# An entry run through the tests' launcher (and so by the program's server) ends as its test did, with the
# caller's environment, folder and output: a failed test fails its entry, an aborted one is told as
# aborted, an exit status is kept. Run by CTest as `launcher.AnEntryEndsAsItsTestDid`:
#   cmake -DLAUNCHER=<test_launcher> -DPROGRAM=<test program> -DFOLDER=<a folder> -P tests/launcher/Launcher.cmake
set(found "")
foreach(case "pass;0" "fail;1" "exit;7" "abort;abort")
  list(GET case 0 asked)
  list(GET case 1 expected)
  set(ENV{KESTROVA_LAUNCHER_PROBE} ${asked})
  set(ENV{KESTROVA_TEST_SERVER} on)
  execute_process(
    COMMAND ${LAUNCHER} ${PROGRAM} --gtest_filter=LauncherProbe.*
    WORKING_DIRECTORY ${FOLDER}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expected STREQUAL "abort")
    if(NOT result MATCHES "[Aa]bort|Child aborted")
      string(APPEND found "  asked to abort, the entry ended with '${result}'\n")
    endif()
  elseif(NOT result STREQUAL expected)
    string(APPEND found "  asked to ${asked}, the entry ended with '${result}', not ${expected}\n")
  endif()
  if(NOT out MATCHES "probe runs in ${FOLDER}\n")
    string(APPEND found "  asked to ${asked}, the test did not say it ran in ${FOLDER}:\n${out}${err}\n")
  endif()
  if(asked STREQUAL "fail" AND NOT out MATCHES "failed as asked")
    string(APPEND found "  the failed test's message is not in the entry's output:\n${out}\n")
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "Through the tests' launcher:\n${found}")
endif()
