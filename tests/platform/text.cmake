tagwright_test(platform_text_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TextLayoutTest.cpp
  LIBS tagwright_platform)
