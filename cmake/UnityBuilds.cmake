# Unity builds of the program's libraries. Most of what a file of the engine, or of platform below it,
# costs to compile is the code it generates at -O2 for the Qt templates and inline functions it uses; a
# unity build compiles up to eight files of a folder as one unit, which generates that code once for them:
# the engine then compiles in about 60% of the CPU time, platform in about 70%. The window folders cannot:
# each of their files registers its window through file-scope names of the same spelling (`registration`,
# `makeDesign`).
#
# A program links a library's unit whole as soon as it uses one file of it, and with it whatever the unit's
# other files use. So a unit holds the files of one of the library's folders only (platform's db, print,
# ui, ...), and app, of whose files the database builder uses two, compiles file by file: the builder, a
# QCoreApplication, would otherwise link the main window and with it the keyboard's start, which wants a
# QApplication.

# kestrova_unity(<target> [ALONE <file>...]): the target's files compile up to eight of a folder to a unit.
# A file named after ALONE (relative to the folder of the calling CMakeLists.txt) defines at file scope a
# name that another file of its folder defines too, and compiles alone. So does, found here, a file that has
# the application run a function of its own as it starts (Q_COREAPP_STARTUP_FUNCTION): only a program that
# uses it is to run it.
function(kestrova_unity target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ALONE")
  set(alone "")
  foreach(file ${arg_ALONE})
    list(APPEND alone ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  get_target_property(srcs ${target} SOURCES)
  foreach(src ${srcs})
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    file(STRINGS ${src} starts REGEX "^Q_COREAPP_STARTUP_FUNCTION")
    if(src IN_LIST alone OR starts)
      continue()
    endif()
    # The unit's name: the target's folder the file is in ("ui" for ui/boxes/BoxKind.cpp, none for a file
    # of the target's own folder), and the unit's number in it.
    cmake_path(RELATIVE_PATH src BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE rel)
    set(folder "")
    if(rel MATCHES "^([^/]+)/")
      string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" folder)
    endif()
    if(NOT DEFINED files_in_${folder})
      set(files_in_${folder} 0)
    endif()
    math(EXPR unit "${files_in_${folder}} / 8")
    math(EXPR files_in_${folder} "${files_in_${folder}} + 1")
    set_source_files_properties(${src} PROPERTIES UNITY_GROUP "${folder}_${unit}")
  endforeach()
endfunction()
