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
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${GL_LIBS} ${GL_PRIVATE_LIBS})
  endif()
endfunction()

# game_test(<name> <dir> LIBS <deps>...): one GoogleTest binary per folder of tests/.
function(game_test name dir)
  cmake_parse_arguments(GT "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE GAME_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets")
  target_link_libraries(${name} PRIVATE ${GT_LIBS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "GAME_ASSETS=${CMAKE_SOURCE_DIR}/assets"
    DISCOVERY_TIMEOUT 60)
endfunction()
