tagwright_test(spreadsheet_writer_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SpreadsheetWriterTest.cpp
  LIBS tagwright_datasources tagwright_datasources_test_support)
