# The layers stand on each other one way: no file of platform/ includes a header of engine/ or of app/,
# and no file of engine/ one of app/ (what the engine needs of the program comes through
# engine/ProgramContext.h). Run by CTest as `layers.NoIncludeReachesUp`:
#   cmake -DSOURCE=<source tree> -P tests/Layers.cmake
# and fails naming every include that reaches up.
set(found "")
foreach(rule "platform:engine|app" "engine:app")
  string(REPLACE ":" ";" parts "${rule}")
  list(GET parts 0 layer)
  list(GET parts 1 above)
  file(GLOB_RECURSE files "${SOURCE}/${layer}/*.cpp" "${SOURCE}/${layer}/*.h")
  foreach(f IN LISTS files)
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](\\.\\./)*(${above})/")
    file(RELATIVE_PATH name "${SOURCE}" "${f}")
    foreach(line IN LISTS lines)
      string(APPEND found "  ${name}: ${line}\n")
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Includes that reach up a layer:\n${found}")
endif()
