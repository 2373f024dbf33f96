# clang 14 cannot compile coroutines with fuzzer coverage and UBSan together ("Cannot represent a
# difference across sections"), so files that use coroutines are built without coverage. They are
# found by their contents, so a file that gains or loses a coroutine needs no edit here.
file(GLOB_RECURSE _fuzz_sources "${CMAKE_SOURCE_DIR}/src/*.cpp")
set(STYLESPRINT_COROUTINE_SOURCES "")
foreach(src ${_fuzz_sources})
  file(STRINGS "${src}" _coroutine REGEX "co_(await|yield|return)" LIMIT_COUNT 1)
  if(_coroutine)
    list(APPEND STYLESPRINT_COROUTINE_SOURCES "${src}")
  endif()
endforeach()
# Called once the source folders are added: the property is set in the folders that build them.
function(stylesprint_no_fuzz_coverage)
  if(STYLESPRINT_COROUTINE_SOURCES)
    set_source_files_properties(${STYLESPRINT_COROUTINE_SOURCES} DIRECTORY ${ARGN}
      PROPERTIES COMPILE_OPTIONS "-fno-sanitize=fuzzer-no-link" SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()
