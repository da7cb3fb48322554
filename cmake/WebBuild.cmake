# The web build's libraries, under the names the native build finds them by: SDL2, SDL2_ttf,
# SDL2_mixer, freetype and SQLite from scripts/build-web-deps (built into this build folder),
# the header-only libraries from the system's include folder (only their own folders, so the
# system's C library headers never shadow emscripten's), GoogleTest from its Debian sources.

set(SKYLIFT_WEB_PREFIX ${CMAKE_BINARY_DIR}/web-deps/prefix)
if(NOT EXISTS ${SKYLIFT_WEB_PREFIX}/lib/libsqlite3.a)
  message(FATAL_ERROR "no web libraries in ${SKYLIFT_WEB_PREFIX}: run "
                      "scripts/build-web-deps ${CMAKE_BINARY_DIR} first")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${SKYLIFT_WEB_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${SKYLIFT_WEB_PREFIX})

# C++ exceptions as WebAssembly exceptions: the game throws on bad saves and settings, and these
# cost little when nothing is thrown.
add_compile_options(-fwasm-exceptions)
# Its libc++ has the coroutines only under std::experimental, which its clang calls deprecated.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)
# emscripten's JavaScript optimizer needs Debian's node-acorn, which a node from elsewhere does
# not look for.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")

# Ours, never the SDL port emscripten's own folder describes.
foreach(lib SDL2 SDL2_ttf SDL2_mixer freetype)
  set(${lib}_DIR ${SKYLIFT_WEB_PREFIX}/lib/cmake/${lib} CACHE PATH "" FORCE)
endforeach()
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
foreach(lib SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()
# Plain include folders, ahead of the SDL 1 headers emscripten's own include path holds.
foreach(lib SDL2::SDL2-static SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static)
  if(TARGET ${lib})
    set_target_properties(${lib} PROPERTIES IMPORTED_NO_SYSTEM ON)
  endif()
endforeach()

add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES
                      IMPORTED_LOCATION ${SKYLIFT_WEB_PREFIX}/lib/libsqlite3.a
                      INTERFACE_INCLUDE_DIRECTORIES ${SKYLIFT_WEB_PREFIX}/include)

# Each header-only library's folder, linked into one include folder of the build.
set(SKYLIFT_WEB_HEADERS ${CMAKE_BINARY_DIR}/web-headers)
foreach(header fmt/format.h spdlog/spdlog.h nlohmann/json.hpp CLI/CLI.hpp tweeny/tweeny.h)
  get_filename_component(folder ${header} DIRECTORY)
  string(MAKE_C_IDENTIFIER ${folder} var)
  find_path(SKYLIFT_${var}_ROOT ${header} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  file(MAKE_DIRECTORY ${SKYLIFT_WEB_HEADERS})
  if(NOT EXISTS ${SKYLIFT_WEB_HEADERS}/${folder})
    file(CREATE_LINK ${SKYLIFT_${var}_ROOT}/${folder} ${SKYLIFT_WEB_HEADERS}/${folder} SYMBOLIC)
  endif()
endforeach()
set(TWEENY_INCLUDE_DIR ${SKYLIFT_WEB_HEADERS})
foreach(lib fmt::fmt spdlog::spdlog nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${lib} INTERFACE IMPORTED)
  set_target_properties(${lib} PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${SKYLIFT_WEB_HEADERS}
                        INTERFACE_INCLUDE_DIRECTORIES ${SKYLIFT_WEB_HEADERS})
endforeach()
set_target_properties(fmt::fmt PROPERTIES INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY)
set_target_properties(spdlog::spdlog PROPERTIES
                      INTERFACE_COMPILE_DEFINITIONS "SPDLOG_HEADER_ONLY;SPDLOG_FMT_EXTERNAL"
                      INTERFACE_LINK_LIBRARIES fmt::fmt)

# GoogleTest from the sources Debian's libgtest-dev ships, one thread.
find_path(SKYLIFT_GOOGLETEST_SOURCE CMakeLists.txt PATHS /usr/src/googletest
          NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH REQUIRED)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${SKYLIFT_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# Programs run under node see the real file system (the assets, the data folder, temporary
# files) and the process's environment; WebAssembly compiles synchronously, as node allows.
set(SKYLIFT_NODE_LINK_OPTIONS -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
    -sWASM_ASYNC_COMPILATION=0 --pre-js ${CMAKE_SOURCE_DIR}/cmake/node-environment.js)
