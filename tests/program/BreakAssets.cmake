# Runs the game program on a copy of the assets with one file damaged, then checks how it
# ends as RunGame.cmake does (GAME, ARGS, EXPECT_EXIT, EXPECT_OUTPUT, WORK_DIR).
#   -DDAMAGED=<path under assets/> -DSCRATCH=<dir> and one of
#     -DSET=<member|member|...> -DVALUE=<json>  one value of the shipped file replaced or added
#     -DREMOVE=<member|member|...>              one value of the shipped file removed
#     -DTEXT=<text> or -DTEXT_FILE=<file>       the whole file
#     -DFOLDER=ON                               a folder where the file should be
#   -DCACHE_FOLDER=<entry> -DDATA=<data dir>    a folder where the sound cache keeps that entry
if(DEFINED DAMAGED)
  file(REMOVE_RECURSE ${SCRATCH})
  file(COPY ${WORK_DIR}/assets DESTINATION ${SCRATCH})
  set(target ${SCRATCH}/assets/${DAMAGED})
  if(DEFINED SET OR DEFINED REMOVE)
    file(READ ${target} text)
    if(DEFINED SET)
      string(REPLACE "|" ";" members "${SET}")
      string(JSON text SET "${text}" ${members} "${VALUE}")
    else()
      string(REPLACE "|" ";" members "${REMOVE}")
      string(JSON text REMOVE "${text}" ${members})
    endif()
    file(WRITE ${target} "${text}")
  elseif(DEFINED TEXT)
    file(WRITE ${target} "${TEXT}")
  elseif(DEFINED TEXT_FILE)
    file(COPY_FILE ${TEXT_FILE} ${target})
  elseif(FOLDER)
    file(REMOVE ${target})
    file(MAKE_DIRECTORY ${target}/inside)
  endif()
  set(ENV{VORLAINE_ASSETS} ${SCRATCH}/assets)
endif()
if(DEFINED CACHE_FOLDER)
  file(REMOVE_RECURSE ${DATA}/sound-cache/${CACHE_FOLDER})
  file(MAKE_DIRECTORY ${DATA}/sound-cache/${CACHE_FOLDER}/inside)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/RunGame.cmake)
