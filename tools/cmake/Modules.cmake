# One static library per folder, built from every source in it (unity build).
#   vorlaine_module(NAME engine_core DIR engine/core DEPS glm::glm fmt::fmt)
function(vorlaine_module)
  cmake_parse_arguments(M "" "NAME" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/tools/cmake/empty.cpp)
  endif()
  add_library(${M_NAME} STATIC ${sources})
  target_include_directories(${M_NAME} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
  set_target_properties(${M_NAME} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
endfunction()

# One test binary per test folder. tests/engine/<facility> links that facility alone, so an
# engine facility is tested without the rest; every other folder links the whole game.
function(vorlaine_test_folder dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${dir})
  string(REPLACE "/" "_" name "test_${rel}")
  add_executable(${name} ${sources})
  if(rel MATCHES "^engine/([a-z]+)")
    target_link_libraries(${name} PRIVATE test_support engine_${CMAKE_MATCH_1})
  else()
    target_link_libraries(${name} PRIVATE test_support game)
  endif()
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set(env "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;VORLAINE_ASSETS=${CMAKE_SOURCE_DIR}/assets"
          "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tools/lsan.supp:print_suppressions=0")
  # Folders that draw on the GPU: Mesa keeps a few allocations until exit, and their stacks
  # (inside a driver loaded at run time) cannot be told apart from ours, so the leak check
  # is off there; the address and undefined-behaviour checks stay on.
  if(rel MATCHES "^(engine/app|engine/render|engine/ui|game/content|game/shooter/fx)$")
    list(APPEND env "ASAN_OPTIONS=detect_leaks=0")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
endfunction()
