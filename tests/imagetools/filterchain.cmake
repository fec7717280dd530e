tagwright_test(imagetools_filterchain_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FilterStepsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FilterChainTest.cpp
  LIBS tagwright_imagetools)
