# The web build's programs: the skylift command and the platform-independent test suites, both
# run under node. The balance simulator is not in it (its charts need gnuplot and Boost): the
# command's --simulate says so.

add_library(skylift_simulator STATIC ${CMAKE_SOURCE_DIR}/src/simulator/web/SimulationCommand.cpp)
target_compile_options(skylift_simulator PRIVATE ${SKYLIFT_WARNINGS})
target_link_libraries(skylift_simulator PUBLIC skylift_app)

add_executable(skylift ${CMAKE_SOURCE_DIR}/src/app/main.cpp ${CMAKE_SOURCE_DIR}/src/app/App.cpp
                       ${CMAKE_SOURCE_DIR}/src/app/WindowHandoff.cpp)
target_compile_options(skylift PRIVATE ${SKYLIFT_WARNINGS})
target_link_libraries(skylift PRIVATE skylift_simulator)
target_link_options(skylift PRIVATE ${SKYLIFT_NODE_LINK_OPTIONS})

skylift_sources(TEST_SUPPORT_SOURCES tests/support)
skylift_library(skylift_test_support ${TEST_SUPPORT_SOURCES})
target_include_directories(skylift_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(skylift_test_support PUBLIC skylift_game)

# The suites that need no window, no desktop and no second thread: the engine, time, the
# interface, the store, the culture and the game's own.
skylift_sources(WEB_TEST_SOURCES tests/platform/core tests/platform/engine tests/platform/time
                tests/platform/ui tests/platform/world tests/platform/store tests/platform/culture
                tests/model tests/lifting tests/progression tests/shell tests/scenes tests/ads
                tests/scaffolding)
# Of the services' suites, the remote configuration on a page's frames (the rest start threads).
list(APPEND WEB_TEST_SOURCES ${CMAKE_SOURCE_DIR}/tests/platform/services/RemoteDocumentTest.cpp)
add_executable(skylift_web_tests ${WEB_TEST_SOURCES})
target_compile_options(skylift_web_tests PRIVATE ${SKYLIFT_WARNINGS})
target_link_libraries(skylift_web_tests PRIVATE skylift_simulator skylift_test_support
                      GTest::gtest GTest::gmock GTest::gtest_main)
target_link_options(skylift_web_tests PRIVATE ${SKYLIFT_NODE_LINK_OPTIONS})

# One node process per shard of the suites, so ctest -j spreads them over the cores. Left out: the
# store's tests that kill a second process or lock the folder against one, which a page never has
# (emscripten's file locks lock nothing; a second tab is the page's to tell), the check that a
# test's report pipe is a pipe (no parent hands a page one; emscripten's pipes do not say they
# are), and the export's test through a hard link, which emscripten's file system cannot make.
enable_testing()
find_program(NODE node REQUIRED)
set(SKYLIFT_WEB_TEST_SHARDS 4)
string(JOIN ":" SKYLIFT_WEB_TEST_FILTER
       -SqliteStoreTest.EachWriteIsInTheFileWhenItReturnsAndSurvivesAKill
       SqliteStoreTest.EveryReportedWriteSurvivesSigkill
       SaveBackupsTest.AKillDuringABackupNeverLeavesMoreThanKeepNorItsLeftoverAfterTheNextStart
       SaveLockTest.*
       ReportedStoreTest.TheVariableMustNameAPipeOpenForWriting
       SaveTransferTest.AnExportNeverWritesOverAFileOfTheDataFolder)
math(EXPR last "${SKYLIFT_WEB_TEST_SHARDS} - 1")
foreach(shard RANGE ${last})
  add_test(NAME Web.Shard${shard} COMMAND ${NODE} $<TARGET_FILE:skylift_web_tests>
                                          --gtest_filter=${SKYLIFT_WEB_TEST_FILTER})
  set_tests_properties(Web.Shard${shard} PROPERTIES LABELS web ENVIRONMENT
                       "GTEST_TOTAL_SHARDS=${SKYLIFT_WEB_TEST_SHARDS};GTEST_SHARD_INDEX=${shard}")
endforeach()

# The game as a web page.
include(${CMAKE_SOURCE_DIR}/cmake/WebPage.cmake)
