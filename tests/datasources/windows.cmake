# The data windows: used-data and series viewers, the spreadsheet table window, the import window.
tagwright_test(datasources_window_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DataWindowsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/BatchWizardListsTest.cpp
  LIBS tagwright_datasources tagwright_datasources_test_support)
