tagwright_test(spreadsheet_independent_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/IndependentCheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IndependentReadersTest.cpp
  LIBS tagwright_datasources tagwright_datasources_test_support)
