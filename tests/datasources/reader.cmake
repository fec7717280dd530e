tagwright_test(spreadsheet_reader_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SpreadsheetReaderTest.cpp ${CMAKE_CURRENT_LIST_DIR}/WorkbookMakersTest.cpp
  LIBS tagwright_datasources tagwright_datasources_test_support)
