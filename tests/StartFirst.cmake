# Read by CTest once the test programs have listed their tests.
#
# Where CTest knows no earlier run's times (a clean build), it starts the entries in the order they are
# listed, and an entry that waits out the cashier's pace at the desktop's own typing pause, or a printer
# slow over its page, started late keeps the run waiting after the others are done. Those start first: the
# tests of platform/ui's rules, the slow printer's.
#
# The test command runs twice as many entries side by side as there are cores, for most of them wait (her
# pace, a message she reads, the print service). An entry that mostly computes (a window drawn, a page
# printed to the recording printer, a listing read: every entry but those of every window, of platform and
# of e2e, which wait for her pace or the print service) takes two of those places, so that no more of them
# run at once than there are cores: side by side beyond the cores they only take turns.
get_cmake_property(lists VARIABLES)
list(FILTER lists INCLUDE REGEX "^test_.*_TESTS$")
foreach(list IN LISTS lists)
  foreach(entry IN LISTS ${list})
    # A parameterised test's entry is named with its parameter after it ("…/FrmCheck  # GetParam() = …").
    if(entry MATCHES "^platform\\." OR entry MATCHES "^e2e\\.Printers/[^ ]*/Slowly_")
      set_tests_properties("${entry}" PROPERTIES COST 50)
    endif()
    if(NOT entry MATCHES "^[a-z_]+\\.EveryWindow/" AND NOT entry MATCHES "^(platform|e2e)\\.")
      set_tests_properties("${entry}" PROPERTIES PROCESSORS 2)
    endif()
  endforeach()
endforeach()
