# The libraries of the browser build, built from Debian's source packages by scripts/web/libs.sh into
# TT_WEB_PREFIX. They stand in for what pkg-config and find_package give the desktop build, under the
# same target names. Every library goes by its path: emcc takes -lSDL2_mixer for its own port.
set(TT_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build/web/prefix" CACHE PATH "Libraries built by scripts/web/libs.sh")
if(NOT EXISTS "${TT_WEB_PREFIX}/lib/libSDL2.a" OR NOT EXISTS "${TT_WEB_PREFIX}/lib/libsqlite3.a")
  message(FATAL_ERROR "No browser libraries in ${TT_WEB_PREFIX}: build with scripts/web.sh")
endif()

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL2 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${TT_WEB_PREFIX}/include/SDL2;${TT_WEB_PREFIX}/include"
  INTERFACE_LINK_LIBRARIES
    "${TT_WEB_PREFIX}/lib/libSDL2_mixer.a;${TT_WEB_PREFIX}/lib/libSDL2_ttf.a;${TT_WEB_PREFIX}/lib/libSDL2_image.a;${TT_WEB_PREFIX}/lib/libfreetype.a;${TT_WEB_PREFIX}/lib/libSDL2.a")

add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION "${TT_WEB_PREFIX}/lib/libsqlite3.a"
                                                 INTERFACE_INCLUDE_DIRECTORIES "${TT_WEB_PREFIX}/include")

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${TT_WEB_PREFIX}/include")

# nlohmann-json reports bad input by throwing: the browser build catches exceptions as the desktop does,
# with WebAssembly's own exception handling (every browser since 2022), not emscripten's JavaScript one,
# whose JavaScript wrapper around each call that may throw costs code and time.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# The library has only <experimental/coroutine> (engine/coro.h), which clang 14 calls deprecated.
add_compile_options(-Wno-deprecated-experimental-coroutine)
