tagwright_test(series_store_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SeriesStoreTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpreadsheetTableTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordBindingTest.cpp
  LIBS tagwright_datasources tagwright_test_decode)
