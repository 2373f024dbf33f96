# Helpers shared by the build files.

# What every test program compiles with; the shared precompiled header needs them identical.
function(stylesprint_test_settings NAME)
  # Tests need line tables and modest optimisation, not the game's -O2 with full debug info:
  # this halves their compile time, most of a clean build.
  if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo" OR CMAKE_BUILD_TYPE STREQUAL "Release")
    target_compile_options(${NAME} PRIVATE -O1 -g1)
  endif()
  target_include_directories(${NAME} PRIVATE "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_SOURCE_DIR}/tools")
  target_compile_definitions(${NAME} PRIVATE
    STYLESPRINT_TEST_ASSETS="${CMAKE_SOURCE_DIR}/tests/data"
    STYLESPRINT_ASSETS="${STYLESPRINT_ASSETS_DIR}"
    STYLESPRINT_SOURCE_ROOT="${CMAKE_SOURCE_DIR}")
endfunction()

# The test programs' precompiled header (see cmake/FastBuild.cmake).
function(stylesprint_test_pch)
  add_library(stylesprint_test_pch OBJECT "${CMAKE_SOURCE_DIR}/cmake/pch/TestPch.cpp")
  target_link_libraries(stylesprint_test_pch PRIVATE game engine GTest::gtest GTest::gmock)
  stylesprint_test_settings(stylesprint_test_pch)
  target_precompile_headers(stylesprint_test_pch PRIVATE "${CMAKE_SOURCE_DIR}/cmake/pch/TestPch.h")
endfunction()

# One GoogleTest executable per test folder: every .cpp under DIR, linked to LIBS.
function(stylesprint_test_dir NAME DIR)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${DIR}/*.cpp")
  if(NOT _sources)
    return()
  endif()
  add_executable(${NAME} ${_sources})
  target_link_libraries(${NAME} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  stylesprint_test_settings(${NAME})
  if(TARGET stylesprint_test_pch)
    target_precompile_headers(${NAME} REUSE_FROM stylesprint_test_pch)
  endif()
  if(STYLESPRINT_UNITY_TESTS)
    set_target_properties(${NAME} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${STYLESPRINT_UNITY_TEST_BATCH})
  endif()
  add_test(NAME ${NAME} COMMAND ${NAME})
  set_tests_properties(${NAME} PROPERTIES TIMEOUT 300)
endfunction()
