# Series, the spreadsheet table and record binding through the real main window.
tagwright_test(mainwindow_series_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SeriesBindingTest.cpp
  LIBS tagwright_mainwindow)
