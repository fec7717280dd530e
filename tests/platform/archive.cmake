tagwright_test(archive_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PlistTestSupport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlistIOTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KeyedArchiveTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SequentialArchiveTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NSArchiveTest.cpp
  LIBS tagwright_platform)
target_compile_definitions(archive_tests PRIVATE ARCHIVE_TEST_DIR="${CMAKE_CURRENT_LIST_DIR}")

# The readers under libFuzzer for a bounded time. The fuzz target is built with clang in a
# folder of its own; the whole run (build included) takes about a minute on two cores.
find_program(TAGWRIGHT_CLANGXX clang++)
if(TAGWRIGHT_CLANGXX)
  add_test(NAME archive_fuzz
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/fuzz/run_fuzz.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/fuzz/archive 25)
  set_tests_properties(archive_fuzz PROPERTIES LABELS fuzz TIMEOUT 240 ENVIRONMENT QT_QPA_PLATFORM=offscreen)
else()
  message(WARNING "clang++ not found: the archive fuzz run is not part of the tests")
endif()
