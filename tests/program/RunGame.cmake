# Runs the game program as a player or a script would and checks how it ends.
#   cmake -DGAME=<program> -DARGS=<arguments joined by '|'> -DEXPECT_EXIT=<code> [-DEXPECT_OUTPUT=<regex>]
#         [-DEXPECT_FILE=<path>] [-DWORK_DIR=<dir>] -P RunGame.cmake
string(REPLACE "|" ";" ARGS "${ARGS}")
if(DEFINED EXPECT_FILE)
  file(REMOVE ${EXPECT_FILE})
endif()
if(NOT DEFINED WORK_DIR)
  set(WORK_DIR .)
endif()
execute_process(COMMAND ${GAME} ${ARGS} WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE code
                OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
if(NOT code STREQUAL "${EXPECT_EXIT}")
  message(FATAL_ERROR "'${ARGS}' ended with ${code}, expected ${EXPECT_EXIT}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(DEFINED EXPECT_OUTPUT AND NOT "${out}${err}" MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "'${ARGS}' printed no match for '${EXPECT_OUTPUT}'\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(DEFINED EXPECT_FILE)
  file(SIZE ${EXPECT_FILE} size)
  if(NOT size GREATER 1000)
    message(FATAL_ERROR "'${ARGS}' wrote ${EXPECT_FILE} of only ${size} bytes")
  endif()
endif()
