# Build speed. A clean build is most of CI's time, so:
# - libraries compile in unity batches (their sources share the heavy headers' parsing once a
#   batch); a file-local name that clashes inside a batch is renamed, not excluded;
# - test programs compile in unity batches too, with the heavy headers precompiled once and
#   shared by every test program: a test file's local helpers (fakes, constants, fixtures in an
#   anonymous namespace) share a batch with its neighbours, so give them names of the file's own
#   (a clash shows as a redefinition when a new file shifts the batches);
# - under the sanitizers the game's libraries compile at -O1: the whole-game tests spend their
#   time there, and at -O0 they ran about fifteen times slower than in the default build.
option(STYLESPRINT_UNITY_BUILD "Compile libraries in unity batches (faster clean builds)" ON)
set(STYLESPRINT_UNITY_BATCH 8 CACHE STRING "sources per unity batch")
option(STYLESPRINT_UNITY_TESTS "Compile test programs in unity batches too (about twice as fast)" ON)
set(STYLESPRINT_UNITY_TEST_BATCH 8 CACHE STRING "test sources per unity batch")

function(stylesprint_fast_library TARGET)
  if(STYLESPRINT_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${TARGET} PRIVATE -O1)
  endif()
  if(STYLESPRINT_UNITY_BUILD)
    set_target_properties(${TARGET} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${STYLESPRINT_UNITY_BATCH})
    # In a batch every source is an included file, so g++ takes a coroutine frame that holds a
    # file-local type for a header's type with no linkage; the warning says nothing then.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${TARGET} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()
