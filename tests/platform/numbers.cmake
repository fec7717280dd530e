tagwright_test(platform_number_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TextNumbersTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TypedNumberTextTest.cpp
  LIBS tagwright_platform)
