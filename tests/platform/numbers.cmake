tagwright_test(platform_number_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TextNumbersTest.cpp
  LIBS tagwright_platform)
