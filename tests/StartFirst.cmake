# Read by CTest once the test programs have listed their tests.
#
# Where CTest knows no earlier run's times (a clean build), it starts the entries in the order they are
# listed, and an entry that waits long started late keeps the run waiting after the others are done. Those
# start first: the tests of platform/ui's rules, which wait out the cashier's pace at the desktop's own
# typing pause, the slow printer's, then those of app and query, whose tests of another program's lock
# wait out the program's waits for it (seconds each) and are listed after the engine's many.
#
# The test command runs six times as many entries side by side as there are cores (CTEST_PARALLEL_LEVEL),
# for most of them wait (her pace, a message she reads, the print service). An entry that mostly computes
# (a window drawn, a page printed to the recording printer, a listing read: every entry but those of every
# window, of platform and of e2e, which wait for her pace or the print service) takes three of those
# places, so that no more of them run at once than twice the cores: part of each one's time is its
# program's start and waits of its own, and more of them side by side would only take turns. Where fewer
# entries run side by side than twice the cores, each takes one place.
set(places 1)
if("$ENV{CTEST_PARALLEL_LEVEL}" MATCHES "^[0-9]+$")
  cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
  math(EXPR places "($ENV{CTEST_PARALLEL_LEVEL} + 2 * ${cores} - 1) / (2 * ${cores})")
endif()
get_cmake_property(lists VARIABLES)
list(FILTER lists INCLUDE REGEX "^test_.*_TESTS$")
foreach(list IN LISTS lists)
  foreach(entry IN LISTS ${list})
    # A parameterised test's entry is named with its parameter after it ("…/FrmCheck  # GetParam() = …").
    if(entry MATCHES "^platform\\." OR entry MATCHES "^e2e\\.Printers/[^ ]*/Slowly_")
      set_tests_properties("${entry}" PROPERTIES COST 50)
    elseif(entry MATCHES "^(app|query)\\.")
      set_tests_properties("${entry}" PROPERTIES COST 40)
    endif()
    if(places GREATER 1 AND NOT entry MATCHES "^[a-z_]+\\.EveryWindow/" AND NOT entry MATCHES "^(platform|e2e)\\.")
      set_tests_properties("${entry}" PROPERTIES PROCESSORS ${places})
    endif()
  endforeach()
endforeach()
