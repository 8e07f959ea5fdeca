# Read by CTest once the test programs have listed their tests. Where CTest knows no earlier run's times
# (a clean build), it starts the entries in the order they are listed, and an entry that waits out the
# cashier's pace at the desktop's own typing pause, or a printer slow over its page, started late keeps
# the run waiting after the others are done. Those start first: each table's model window of every
# window, the tests of platform/ui's rules, the slow printer's.
get_cmake_property(lists VARIABLES)
list(FILTER lists INCLUDE REGEX "^test_.*_TESTS$")
foreach(list IN LISTS lists)
  foreach(entry IN LISTS ${list})
    # A parameterised test's entry is named with its parameter after it ("…/FrmCheck  # GetParam() = …").
    if(entry MATCHES "^[a-z_]+\\.EveryWindow/[^ ]*/FrmTeleCredence( |$)" OR entry MATCHES "^platform\\." OR
       entry MATCHES "^e2e\\.Printers/[^ ]*/Slowly_")
      set_tests_properties("${entry}" PROPERTIES COST 50)
    endif()
  endforeach()
endforeach()
