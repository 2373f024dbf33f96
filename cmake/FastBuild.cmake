# Build speed. A clean build is most of CI's time, so:
# - libraries compile in unity batches (their sources share the heavy headers' parsing once a
#   batch); a file-local name that clashes inside a batch is renamed, not excluded;
# - test programs compile file by file (each test file keeps its own local helpers) with the
#   heavy headers precompiled once and shared by every test program.
option(STYLESPRINT_UNITY_BUILD "Compile libraries in unity batches (faster clean builds)" ON)
set(STYLESPRINT_UNITY_BATCH 8 CACHE STRING "sources per unity batch")

function(stylesprint_fast_library TARGET)
  if(STYLESPRINT_UNITY_BUILD)
    set_target_properties(${TARGET} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${STYLESPRINT_UNITY_BATCH})
    # In a batch every source is an included file, so g++ takes a coroutine frame that holds a
    # file-local type for a header's type with no linkage; the warning says nothing then.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${TARGET} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()
