# The game as a web page, in the build's page/ folder: index.html and its script, the game's
# wasm with the assets and the fonts packed beside it (skylift.data), the web app manifest, the
# icons and the service worker. `./play --web` serves that folder. Only in the web build.
if(NOT EMSCRIPTEN)
  return()
endif()

set(SKYLIFT_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
set(SKYLIFT_FONT_DIR /usr/share/fonts/truetype/dejavu)
set(SKYLIFT_PAGE_FONTS ${CMAKE_BINARY_DIR}/page-fonts)

# The fonts cut down to the scripts and signs the game's texts and number formats use (Latin,
# Greek, Cyrillic, punctuation, currency, arrows and maths signs): a fifth of their size.
find_program(PYFTSUBSET pyftsubset REQUIRED)
set(font_files)
foreach(font DejaVuSans DejaVuSans-Bold)
  add_custom_command(OUTPUT ${SKYLIFT_PAGE_FONTS}/${font}.ttf
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${SKYLIFT_PAGE_FONTS}
                     COMMAND ${PYFTSUBSET} ${SKYLIFT_FONT_DIR}/${font}.ttf
                             --unicodes=U+0020-007E,U+00A0-024F,U+0370-04FF,U+2000-206F,U+20A0-20CF,U+2100-22FF,U+25A0-25FF,U+FFFD
                             --layout-features=* --output-file=${SKYLIFT_PAGE_FONTS}/${font}.ttf
                     DEPENDS ${SKYLIFT_FONT_DIR}/${font}.ttf VERBATIM)
  list(APPEND font_files ${SKYLIFT_PAGE_FONTS}/${font}.ttf)
endforeach()
add_custom_target(skylift_page_fonts DEPENDS ${font_files})

add_executable(skylift_page ${CMAKE_SOURCE_DIR}/src/app/web/PageMain.cpp)
target_compile_options(skylift_page PRIVATE ${SKYLIFT_WARNINGS})
target_link_libraries(skylift_page PRIVATE skylift_app skylift_sdl)
set_target_properties(skylift_page PROPERTIES OUTPUT_NAME skylift RUNTIME_OUTPUT_DIRECTORY
                      ${SKYLIFT_PAGE_DIR})
# The page mounts the game's folder on IndexedDB (IDBFS) before main and points the game at the
# packed assets and fonts through SKYLIFT_ASSETS and SKYLIFT_FONTS.
# SDL's audio in the browser calls emscripten's autoResumeAudioContext, which starts the sound
# at the player's first touch or key (browsers keep it off until then), and dynCall: the JavaScript
# functions web/library-functions.json names.
target_link_options(skylift_page PRIVATE -sENVIRONMENT=web -lidbfs.js -sFORCE_FILESYSTEM=1
                    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json
                    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
                    "SHELL:--preload-file ${SKYLIFT_PAGE_FONTS}@/fonts")
add_dependencies(skylift_page skylift_page_fonts)
file(GLOB_RECURSE SKYLIFT_PACKED_ASSETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET skylift_page APPEND PROPERTY LINK_DEPENDS ${SKYLIFT_PACKED_ASSETS} ${font_files})

add_custom_command(OUTPUT ${SKYLIFT_PAGE_DIR}/icon-192.png ${SKYLIFT_PAGE_DIR}/icon-512.png
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${SKYLIFT_PAGE_DIR}
                   COMMAND python3 ${CMAKE_SOURCE_DIR}/web/make-icons.py
                           ${CMAKE_SOURCE_DIR}/assets/catalogs/weights.json ${SKYLIFT_PAGE_DIR}
                   DEPENDS ${CMAKE_SOURCE_DIR}/web/make-icons.py
                           ${CMAKE_SOURCE_DIR}/assets/catalogs/weights.json VERBATIM)
set(page_files)
foreach(file index.html page.js manifest.webmanifest)
  add_custom_command(OUTPUT ${SKYLIFT_PAGE_DIR}/${file}
                     COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/${file}
                             ${SKYLIFT_PAGE_DIR}/${file}
                     DEPENDS ${CMAKE_SOURCE_DIR}/web/${file} VERBATIM)
  list(APPEND page_files ${SKYLIFT_PAGE_DIR}/${file})
endforeach()
add_custom_command(OUTPUT ${SKYLIFT_PAGE_DIR}/sw.js
                   COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/web/sw.js
                           -DPAGE=${SKYLIFT_PAGE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/PageVersion.cmake
                   DEPENDS ${CMAKE_SOURCE_DIR}/web/sw.js ${CMAKE_SOURCE_DIR}/cmake/PageVersion.cmake
                           ${page_files} ${SKYLIFT_PAGE_DIR}/icon-192.png
                           ${SKYLIFT_PAGE_DIR}/icon-512.png skylift_page VERBATIM)
add_custom_target(skylift_web_page ALL DEPENDS ${SKYLIFT_PAGE_DIR}/sw.js)

# The page in headless Chromium on a phone's touch screen; its screenshots (web-first-frame.png,
# web-after-taps.png) stay in the build folder.
enable_testing()
add_test(NAME Web.Page COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/web/page_test.py
         ${SKYLIFT_PAGE_DIR} ${CMAKE_BINARY_DIR})
set_tests_properties(Web.Page PROPERTIES LABELS web TIMEOUT 300)
