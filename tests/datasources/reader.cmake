tagwright_test(spreadsheet_reader_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SpreadsheetReaderTest.cpp
  LIBS tagwright_datasources tagwright_datasources_test_support)
