tagwright_test(archive_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PlistTestSupport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlistIOTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KeyedArchiveTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SequentialArchiveTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NSArchiveTest.cpp
  LIBS tagwright_platform)
target_compile_definitions(archive_tests PRIVATE ARCHIVE_TEST_DIR="${CMAKE_CURRENT_LIST_DIR}")
