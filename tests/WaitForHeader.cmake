# cmake -DHEADER=<file> -DWHILE=<file> -DSTAMP=<file> -P WaitForHeader.cmake: writes STAMP once HEADER is there.
# While the file WHILE is there and the process whose number it holds runs, packages are being installed beside
# the build (scripts/test.sh), HEADER's among them: it waits for them first. (A package's files are put in
# place one by one, so the header alone being there says nothing of the others.)
while(EXISTS "${WHILE}")
  file(READ "${WHILE}" installer)
  string(STRIP "${installer}" installer)
  execute_process(COMMAND kill -0 "${installer}" RESULT_VARIABLE gone OUTPUT_QUIET ERROR_QUIET)
  if(gone)
    break()
  endif()
  execute_process(COMMAND sleep 0.2)
endwhile()
if(NOT EXISTS "${HEADER}")
  message(FATAL_ERROR "${HEADER} is missing: Qt's private headers (the package qt6-base-private-dev) are not "
                      "installed; bash scripts/deps.sh installs them.")
endif()
file(TOUCH "${STAMP}")
