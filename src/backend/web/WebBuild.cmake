# The game for a phone's browser, built by scripts/web.sh with emscripten against SDL2 and
# SDL2_image built for the browser (BURGER_WEB_SDL holds their include/ and lib/). It makes
# the page, the script, the wasm and the packed assets in the build folder.
set(BURGER_WEB_SDL "" CACHE PATH "SDL2 and SDL2_image built for the browser")
if(NOT EXISTS "${BURGER_WEB_SDL}/lib/libSDL2.a")
  message(FATAL_ERROR "BURGER_WEB_SDL='${BURGER_WEB_SDL}' holds no SDL for the browser: build with scripts/web.sh")
endif()

# Debian's emscripten takes Debian's acorn for its optimiser and has a read-only cache
# (scripts/web.sh sets the same), for a build run by hand in the build folder too.
set(BURGER_EMCC_ENV ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs EMCC_SKIP_SANITY_CHECK=1)
set(CMAKE_CXX_COMPILER_LAUNCHER ${BURGER_EMCC_ENV})
set(CMAKE_CXX_LINKER_LAUNCHER ${BURGER_EMCC_ENV})

# The game throws its data errors: wasm's own exceptions, which every browser it aims at has.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

add_library(burger_web_sdl INTERFACE)
target_include_directories(burger_web_sdl INTERFACE ${BURGER_WEB_SDL}/include)
# By full path: a bare -lSDL2_image would be taken for emscripten's own port.
target_link_libraries(burger_web_sdl INTERFACE ${BURGER_WEB_SDL}/lib/libSDL2_image.a ${BURGER_WEB_SDL}/lib/libSDL2.a)
add_library(PkgConfig::SDL2 ALIAS burger_web_sdl)

# The page has no threads (they would need cross-origin isolation): what the window does
# on other threads, the page does in line.
add_library(Threads::Threads INTERFACE IMPORTED)

# nlohmann/json is headers only: those headers alone, away from the host's other headers.
find_path(BURGER_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/json-include)
file(CREATE_LINK ${BURGER_JSON_INCLUDE}/nlohmann ${CMAKE_BINARY_DIR}/json-include/nlohmann SYMBOLIC)
add_library(burger_web_json INTERFACE)
target_include_directories(burger_web_json SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/json-include)
add_library(nlohmann_json::nlohmann_json ALIAS burger_web_json)

set(BURGER_ASSET_DIR "${CMAKE_CURRENT_SOURCE_DIR}/assets")
# The browser's page hosts the window, in place of the desktop.
set(BURGER_WINDOW_HOST ${CMAKE_CURRENT_SOURCE_DIR}/src/backend/web/WebHost.cpp)
add_subdirectory(src)
target_sources(burger_backends PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/backend/web/WebDevice.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/backend/web/WebPage.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/backend/web/WebQueries.cpp)

# The assets are packed into burger.data under /assets, which the page names to the game.
file(GLOB_RECURSE BURGER_WEB_ASSETS CONFIGURE_DEPENDS ${BURGER_ASSET_DIR}/*)
set_target_properties(burger PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
                      LINK_DEPENDS "${BURGER_WEB_ASSETS}")
# SDL's audio calls these from its own JavaScript; written to a file, as make and the
# shell would each take the $ for theirs.
file(WRITE ${CMAKE_BINARY_DIR}/library-functions.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
target_link_options(burger PRIVATE
  "SHELL:--preload-file ${BURGER_ASSET_DIR}@/assets"
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sMIN_WEBGL_VERSION=2
  -sMAX_WEBGL_VERSION=2
  -sEXPORTED_RUNTIME_METHODS=ccall,FS
  -lidbfs.js
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library-functions.json)

# The folder a host serves (site/): the page with its loader, the game's files named by
# their content and precompressed, the app's manifest and icons, the service worker.
set(BURGER_WEB_PAGE ${CMAKE_CURRENT_SOURCE_DIR}/src/backend/web)
find_program(BURGER_NODE NAMES node nodejs REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/site/index.html
  COMMAND ${BURGER_NODE} ${BURGER_WEB_PAGE}/make_site.js ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/site
  DEPENDS burger ${BURGER_WEB_PAGE}/make_site.js ${BURGER_WEB_PAGE}/index.html ${BURGER_WEB_PAGE}/loader.js
          ${BURGER_WEB_PAGE}/service-worker.js ${BURGER_ASSET_DIR}/art/loading_burger.svg
  COMMENT "Making the site to host in site/"
  VERBATIM)
add_custom_target(burger_site ALL DEPENDS ${CMAKE_BINARY_DIR}/site/index.html)
