# Runs the game program as a player or a script would and checks how it ends.
#   cmake -DGAME=<program> -DARGS=<arguments joined by '|'> -DEXPECT_EXIT=<code> [-DEXPECT_OUTPUT=<regex>]
#         [-DWORK_DIR=<dir>]
#         [-DBROKEN_ASSET=<path under assets/> -DBROKEN_TEXT=<text> -DSCRATCH=<dir>]
#         [-DFRESH_DATA=<dir>] -P RunGame.cmake
# With BROKEN_ASSET the game reads a copy of the assets in SCRATCH where that file holds
# BROKEN_TEXT. FRESH_DATA is emptied first: a first launch.
string(REPLACE "|" ";" ARGS "${ARGS}")
if(DEFINED FRESH_DATA)
  file(REMOVE_RECURSE ${FRESH_DATA})
endif()
if(NOT DEFINED WORK_DIR)
  set(WORK_DIR .)
endif()
if(DEFINED BROKEN_ASSET)
  file(REMOVE_RECURSE ${SCRATCH})
  file(COPY ${WORK_DIR}/assets DESTINATION ${SCRATCH})
  file(WRITE ${SCRATCH}/assets/${BROKEN_ASSET} "${BROKEN_TEXT}")
  set(ENV{VORLAINE_ASSETS} ${SCRATCH}/assets)
endif()
execute_process(COMMAND ${GAME} ${ARGS} WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE code
                OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
if(NOT code STREQUAL "${EXPECT_EXIT}")
  message(FATAL_ERROR "'${ARGS}' ended with ${code}, expected ${EXPECT_EXIT}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(DEFINED EXPECT_OUTPUT AND NOT "${out}${err}" MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "'${ARGS}' printed no match for '${EXPECT_OUTPUT}'\nstdout:\n${out}\nstderr:\n${err}")
endif()
