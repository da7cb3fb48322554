# The native build's compiled libraries, linked statically so that skylift starts with no shared
# library but the C library's: the dynamic loader's symbol lookups and libstdc++'s own start-up
# were most of a headless run's first milliseconds. SQLite, ICU and Boost from the archives
# their -dev packages ship; fmt, which Debian ships only shared, compiled here from its headers
# (cmake/fmt-library.cpp); spdlog in its header-only form over that fmt (only the log's two
# files include it).

find_package(Threads REQUIRED)

# Archives by their file names, under names of their own: a build folder configured before
# keeps the shared libraries' paths in the variables CMake's own modules would use.
function(skylift_archive target archive)
  string(MAKE_C_IDENTIFIER ${archive} var)
  find_library(SKYLIFT_${var} ${archive} REQUIRED)
  add_library(${target} STATIC IMPORTED)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${SKYLIFT_${var}}
                        INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

find_path(SKYLIFT_SQLITE_INCLUDE_DIR sqlite3.h REQUIRED)
skylift_archive(SQLite::SQLite3 libsqlite3.a Threads::Threads ${CMAKE_DL_LIBS} m)
target_include_directories(SQLite::SQLite3 SYSTEM INTERFACE ${SKYLIFT_SQLITE_INCLUDE_DIR})

find_path(SKYLIFT_ICU_INCLUDE_DIR unicode/uversion.h REQUIRED)
skylift_archive(ICU::data libicudata.a)
skylift_archive(ICU::uc libicuuc.a ICU::data Threads::Threads ${CMAKE_DL_LIBS} m)
skylift_archive(ICU::i18n libicui18n.a ICU::uc)
target_include_directories(ICU::uc SYSTEM INTERFACE ${SKYLIFT_ICU_INCLUDE_DIR})

set(Boost_USE_STATIC_LIBS ON)
find_package(Boost REQUIRED COMPONENTS iostreams filesystem system)

find_path(SKYLIFT_FMT_INCLUDE_DIR fmt/format-inl.h REQUIRED)
add_library(skylift_fmt STATIC ${CMAKE_SOURCE_DIR}/cmake/fmt-library.cpp)
target_include_directories(skylift_fmt SYSTEM PUBLIC ${SKYLIFT_FMT_INCLUDE_DIR})
add_library(fmt::fmt ALIAS skylift_fmt)

find_path(SKYLIFT_SPDLOG_INCLUDE_DIR spdlog/spdlog-inl.h REQUIRED)
add_library(spdlog::spdlog INTERFACE IMPORTED)
set_target_properties(spdlog::spdlog PROPERTIES
                      INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${SKYLIFT_SPDLOG_INCLUDE_DIR}
                      INTERFACE_INCLUDE_DIRECTORIES ${SKYLIFT_SPDLOG_INCLUDE_DIR}
                      INTERFACE_COMPILE_DEFINITIONS SPDLOG_FMT_EXTERNAL
                      INTERFACE_LINK_LIBRARIES fmt::fmt)
