tagwright_test(platform_text_file_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TextFileReadingTest.cpp ${CMAKE_CURRENT_LIST_DIR}/RtfTextTest.cpp
  LIBS tagwright_platform)
target_compile_definitions(platform_text_file_tests PRIVATE
  TEXT_FIXTURE_SCRIPT="${CMAKE_CURRENT_LIST_DIR}/make_text_fixtures.sh")
