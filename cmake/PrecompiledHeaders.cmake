# Precompiled headers. Most of what a file of this program costs to compile is parsing the Qt headers
# and the engine's window headers it includes; a precompiled header (PCH) parses them once for many
# files. One PCH serves each family of targets: the libraries below the engine (Qt alone), the
# engine and every window library (Qt and the engine), the tests, and the benchmarks. Each is built by
# a target that holds nothing else (<family>_pch, in the family's folder, compiled as the family's
# library is): a target that uses a PCH waits for its holder, and a holder that was a library or a
# program of the family would make every other wait until it was built whole, so the families would
# build one after another. A header named here must stay cheap to change: editing it rebuilds its whole
# family.
#
# A PCH is force-included, so a file that forgets an include may still compile here; the families
# hold only headers that nearly every file of theirs includes anyway.

set(KESTROVA_PCH_QT
  <QDialog> <QHash> <QLabel> <QLineEdit> <QList> <QMap> <QPushButton> <QString> <QStringList>
  <QVariant> <QVector> <QWidget>)
set(KESTROVA_PCH_ENGINE
  ${KESTROVA_PCH_QT}
  "${CMAKE_SOURCE_DIR}/platform/ui/CheckBox.h"
  "${CMAKE_SOURCE_DIR}/platform/ui/boxes/ComboBox.h"
  "${CMAKE_SOURCE_DIR}/platform/ui/messages/Messages.h"
  "${CMAKE_SOURCE_DIR}/engine/VoucherForm.h")
# The program's headers every test and benchmark includes; the engine knows none of them.
set(KESTROVA_PCH_PROGRAM
  "${CMAKE_SOURCE_DIR}/app/ModulePubvar.h"
  "${CMAKE_SOURCE_DIR}/app/Utf8.h"
  "${CMAKE_SOURCE_DIR}/app/WindowRegistry.h")
set(KESTROVA_PCH_TESTS
  ${KESTROVA_PCH_ENGINE} ${KESTROVA_PCH_PROGRAM} <QApplication> <QDate> <QPlainTextEdit> <QTest> <gtest/gtest.h>
  "${CMAKE_SOURCE_DIR}/platform/print/RecordingPrinter.h"
  "${CMAKE_SOURCE_DIR}/tests/support/TestSupport.h")
set(KESTROVA_PCH_BENCHMARKS
  ${KESTROVA_PCH_ENGINE} ${KESTROVA_PCH_PROGRAM} <QApplication> <benchmark/benchmark.h>
  "${CMAKE_SOURCE_DIR}/benchmarks/support/BenchSupport.h")

# kestrova_pch_holder(<holder> <like>): the target that builds a family's PCH, in the folder it is called
# in: it compiles one empty file as the files of the library <like> are compiled (with what <like> links,
# its definitions and options), and it links nothing, so it waits for no library to be built.
function(kestrova_pch_holder holder like)
  set(src ${CMAKE_CURRENT_BINARY_DIR}/${holder}.cpp)
  file(CONFIGURE OUTPUT ${src} CONTENT "")
  add_library(${holder} OBJECT ${src})
  get_target_property(libs ${like} LINK_LIBRARIES)
  if(libs)
    target_link_libraries(${holder} PRIVATE ${libs})
  endif()
  target_compile_definitions(${holder} PRIVATE $<TARGET_PROPERTY:${like},COMPILE_DEFINITIONS>)
  target_compile_options(${holder} PRIVATE $<TARGET_PROPERTY:${like},COMPILE_OPTIONS>)
  set_target_properties(${holder} PROPERTIES AUTOMOC OFF)
endfunction()

# kestrova_precompile(<holder> <headers>... REUSED_BY <targets>...): <holder> builds the PCH of the
# headers, the targets after REUSED_BY use it.
function(kestrova_precompile holder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "REUSED_BY")
  if(NOT TARGET ${holder})
    return()
  endif()
  target_precompile_headers(${holder} PRIVATE ${arg_UNPARSED_ARGUMENTS})
  foreach(t ${arg_REUSED_BY})
    if(TARGET ${t} AND NOT t STREQUAL holder)
      set_target_properties(${t} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${holder})
    endif()
  endforeach()
endfunction()

# The targets of a source folder of the given kind (EXECUTABLE or STATIC_LIBRARY); none when the build
# leaves the folder out (the benchmarks without their library).
function(kestrova_folder_targets out folder type)
  set(found "")
  get_property(added DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
  if(${CMAKE_SOURCE_DIR}/${folder} IN_LIST added)
    get_property(targets DIRECTORY ${CMAKE_SOURCE_DIR}/${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t ${targets})
      get_target_property(kind ${t} TYPE)
      if(kind STREQUAL type)
        list(APPEND found ${t})
      endif()
    endforeach()
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# kestrova_moc_without_pch(<targets>...): the file AUTOMOC adds to each target
# (<target>_autogen/mocs_compilation.cpp) compiles without the target's PCH where none of the target's
# headers declares a class for moc (a source file's own moc output it includes itself). The file is then
# empty, and an empty file costs what including the PCH costs: a second and a half with the tests' PCH,
# for what its headers generate in every file. (A header the scan misses only makes the file slower.)
function(kestrova_moc_without_pch)
  foreach(t ${ARGN})
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(srcs ${t} SOURCES)
    get_target_property(src_dir ${t} SOURCE_DIR)
    set(declares "")
    foreach(src ${srcs})
      if(src MATCHES "\\.h$")
        cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${src_dir})
        file(STRINGS ${src} declares REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
        if(declares)
          break()
        endif()
      endif()
    endforeach()
    if(NOT declares)
      get_target_property(bin_dir ${t} BINARY_DIR)
      set_source_files_properties(${bin_dir}/${t}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${t}
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()

# Each family's PCH given to its targets, once every target is made.
function(kestrova_precompile_families)
  get_property(window_libs GLOBAL PROPERTY KESTROVA_WINDOW_LIBS)
  kestrova_precompile(platform_pch ${KESTROVA_PCH_QT} REUSED_BY platform app)
  kestrova_precompile(engine_pch ${KESTROVA_PCH_ENGINE}
    REUSED_BY engine ${window_libs} testsupport benchsupport)
  kestrova_folder_targets(test_programs tests EXECUTABLE)
  kestrova_precompile(tests_pch ${KESTROVA_PCH_TESTS} REUSED_BY ${test_programs})
  kestrova_folder_targets(bench_programs benchmarks EXECUTABLE)
  kestrova_precompile(benchmarks_pch ${KESTROVA_PCH_BENCHMARKS} REUSED_BY ${bench_programs})
  kestrova_moc_without_pch(${window_libs} testsupport benchsupport ${test_programs} ${bench_programs})
endfunction()
