# Unity builds of the program's libraries. Most of what a file of the engine, or of a library below it,
# costs to compile is the code it generates at -O2 for the Qt templates and inline functions it uses; a
# unity build compiles eight files of a target as one unit, which generates that code once for the eight:
# the engine then compiles in about 60% of the CPU time, platform in about 55%, app in about 75%. The
# window folders cannot: each of their files registers its window through file-scope names of the same
# spelling (`registration`, `makeDesign`).

# kestrova_unity(<target> [ALONE <file>...]): the target's files compile eight to a unit. A file named
# after ALONE (relative to the folder of the calling CMakeLists.txt) defines at file scope a name that
# another file of the target defines too, and compiles alone.
function(kestrova_unity target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ALONE")
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  foreach(file ${arg_ALONE})
    set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/${file} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()
