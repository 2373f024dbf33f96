# The browser build: the game compiled with emscripten to WebAssembly and WebGL2, with the web
# front-end of src/platform/web in place of the SDL window, audio and input. Configured by
# `make web` (scripts/web-build.sh) with emcmake; only the game is built, in unity batches like the
# native libraries, so a cold build stays short.
#
# Debian's header-only libraries compile with em++ from a folder of their own: putting
# /usr/include itself on the path would shadow emscripten's C library with the host's.

set(STYLESPRINT_DEVTOOLS OFF CACHE BOOL "" FORCE)
set(STYLESPRINT_WEB_OPT "-Os" CACHE STRING "optimisation of the browser build's compile and link")

set(_web_headers "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${_web_headers}")
foreach(_dir nlohmann glm spdlog fmt stb CLI tiny_gltf.h)
  if(NOT EXISTS "/usr/include/${_dir}")
    message(FATAL_ERROR "web build: /usr/include/${_dir} is missing (scripts/install-deps.sh installs it)")
  endif()
  file(CREATE_LINK "/usr/include/${_dir}" "${_web_headers}/${_dir}" SYMBOLIC)
endforeach()

# One interface target stands in for each header-only package the native build finds.
add_library(stylesprint_web_headers INTERFACE)
target_include_directories(stylesprint_web_headers SYSTEM INTERFACE "${_web_headers}" "${_web_headers}/stb"
  "${CMAKE_SOURCE_DIR}/cmake/web-include")
# What emscripten's C++ library lacks of C++20 (cmake/web-include).
target_compile_options(stylesprint_web_headers INTERFACE
  "SHELL:-include ${CMAKE_SOURCE_DIR}/cmake/web-include/WebCompat.h")
# spdlog and fmt in header-only mode (the Debian libraries are host binaries).
target_compile_definitions(stylesprint_web_headers INTERFACE FMT_HEADER_ONLY SPDLOG_HEADER_ONLY)
foreach(_alias nlohmann_json::nlohmann_json spdlog::spdlog glm::glm CLI11::CLI11)
  add_library(${_alias} ALIAS stylesprint_web_headers)
endforeach()

# The optimisation level is STYLESPRINT_WEB_OPT alone, not the build type's -O3.
set(CMAKE_CXX_FLAGS_RELEASE "-DNDEBUG")
# Coroutines hand over to each other with tail calls (WebAssembly's tail-call feature: Chrome 112,
# Firefox 121, Safari 18.2 and later).
add_compile_options(${STYLESPRINT_WEB_OPT} -fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(${STYLESPRINT_WEB_OPT} -fexceptions -mtail-call)

set(STYLESPRINT_ASSETS_DIR "/assets")

include(cmake/FastBuild.cmake)

# The engine: everything but the desktop front-end and the host libraries' users, which the web
# front-end replaces.
file(GLOB_RECURSE _engine_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/platform/*.cpp")
list(FILTER _engine_sources EXCLUDE REGEX
  "/devtools/imgui/|/audio/sdl/|/window/SdlWindowBackend\\.cpp$|/input/SdlInput\\.cpp$|/sdk/network/HttpClient\\.cpp$|/crypto/(AesCbc|Hmac)\\.cpp$|/runtime/CrashHandler\\.cpp$")
add_library(engine STATIC ${_engine_sources})
stylesprint_fast_library(engine)
set_source_files_properties("${CMAKE_SOURCE_DIR}/src/platform/render/TinyGltfImplementation.cpp"
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
target_include_directories(engine PUBLIC "${CMAKE_SOURCE_DIR}/src")
target_link_libraries(engine PUBLIC stylesprint_web_headers)
target_compile_definitions(engine PRIVATE STYLESPRINT_ENGINE_DATA="/assets")

add_subdirectory(src)
add_subdirectory(src/app)

# The page: stylesprint.js, .wasm and .data (the content, mounted at /assets) beside index.html.
set(_page "${CMAKE_BINARY_DIR}/page")
set_target_properties(stylesprint PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${_page}")
target_link_options(stylesprint PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString
  -sFORCE_FILESYSTEM=1
  -lidbfs.js -lopenal
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/platform/web/page/pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets")
# A changed file of content packs the page again.
file(GLOB_RECURSE _web_assets CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
set_property(TARGET stylesprint APPEND PROPERTY LINK_DEPENDS
  "${CMAKE_SOURCE_DIR}/src/platform/web/page/pre.js" ${_web_assets})
configure_file("${CMAKE_SOURCE_DIR}/src/platform/web/page/index.html" "${_page}/index.html" COPYONLY)
