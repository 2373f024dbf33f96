# Helpers shared by the build files.

# One GoogleTest executable per test folder: every .cpp under DIR, linked to LIBS.
function(stylesprint_test_dir NAME DIR)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${DIR}/*.cpp")
  if(NOT _sources)
    return()
  endif()
  add_executable(${NAME} ${_sources})
  target_link_libraries(${NAME} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${NAME} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_compile_definitions(${NAME} PRIVATE
    STYLESPRINT_TEST_ASSETS="${CMAKE_SOURCE_DIR}/tests/data"
    STYLESPRINT_ASSETS="${STYLESPRINT_ASSETS_DIR}")
  add_test(NAME ${NAME} COMMAND ${NAME})
  set_tests_properties(${NAME} PROPERTIES TIMEOUT 300)
endfunction()
