# game_precompile(<target> <header>): with GAME_PCH, the first target of a
# header builds it precompiled and later targets reuse that build.
function(game_precompile target header)
  if(NOT GAME_PCH)
    return()
  endif()
  get_filename_component(key ${header} NAME_WE)
  get_property(owner GLOBAL PROPERTY GAME_PCH_OWNER_${key})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/${header})
    set_property(GLOBAL PROPERTY GAME_PCH_OWNER_${key} ${target})
  endif()
endfunction()

# game_library(<name> <dir> [EXCLUDE <subdir or file>...] LIBS <deps>... [PRIVATE_LIBS <deps>...])
# One static library per folder; sources are picked up by glob so adding a
# file needs no CMake edit. A folder with no sources yet is an interface
# library, so the layer chain links either way. PRIVATE_LIBS are linked
# without handing their headers on to the libraries above.
function(game_library name dir)
  cmake_parse_arguments(GL "" "" "EXCLUDE;LIBS;PRIVATE_LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  foreach(ex ${GL_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}/${ex}(/|$)")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${GL_LIBS} PRIVATE ${GL_PRIVATE_LIBS})
    game_precompile(${name} cmake/Precompiled.h)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${GL_LIBS} ${GL_PRIVATE_LIBS})
  endif()
endfunction()

# game_test(<name> <dir> [SHARDS <n>] LIBS <deps>...): one GoogleTest binary per
# folder of tests/, run by CTest as one process that runs all its tests in a
# shuffled order (gtest prints the seed; GAME_TEST_SEED fixes it, 0 picks a new
# one each run). SHARDS splits a slow binary into n CTest entries, each one
# process running its share shuffled. The main() comes from the test support
# (tests/support/engine/TestMain.cpp): GoogleTest's, emptying the detached
# service registry around each test.
# Test code compiles lighter than the code it tests: in the RelWithDebInfo build
# (the default and CI's) the test programs and the test support libraries use
# -Og -g1 (light optimisation, line tables for backtraces) instead of -O2 -g,
# which takes less than half the CPU time for the same files. The libraries
# keep -O2 -g; Debug (and the sanitizer build) and Release are unchanged.
set(GAME_TEST_COMPILE_OPTIONS "$<$<CONFIG:RelWithDebInfo>:-Og;-g1>")
function(game_test_options target)
  target_compile_options(${target} PRIVATE ${GAME_TEST_COMPILE_OPTIONS})
endfunction()
# A test program's files compile in batches of eight, each batch one translation
# unit (a CMake unity build), so the headers they share are read once a batch.
# Names at file scope (anonymous namespaces included) must therefore differ
# between the files of one test folder. -DGAME_UNITY_TESTS=OFF compiles file by file.
option(GAME_UNITY_TESTS "Compile each test program's files in batches (CMake unity build)" ON)
set(GAME_TEST_SEED 1 CACHE STRING "gtest_random_seed for the shuffled test runs (0: a new seed each run)")
function(game_test name dir)
  cmake_parse_arguments(GT "" "SHARDS" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE GAME_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets")
  target_link_libraries(${name} PRIVATE ${GT_LIBS} GTest::gtest GTest::gmock)
  game_test_options(${name})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${GAME_UNITY_TESTS} UNITY_BUILD_BATCH_SIZE 8)
  game_precompile(${name} cmake/PrecompiledTests.h)
  set(args --gtest_shuffle --gtest_random_seed=${GAME_TEST_SEED})
  set(env "GAME_ASSETS=${CMAKE_SOURCE_DIR}/assets")
  if(NOT GT_SHARDS OR GT_SHARDS LESS 2)
    add_test(NAME ${name} COMMAND ${name} ${args} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
  else()
    math(EXPR last "${GT_SHARDS} - 1")
    foreach(i RANGE ${last})
      add_test(NAME ${name}_shard${i} COMMAND ${name} ${args} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
      set_tests_properties(${name}_shard${i} PROPERTIES
        ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${GT_SHARDS};GTEST_SHARD_INDEX=${i}")
    endforeach()
  endif()
endfunction()
