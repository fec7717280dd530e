# Series, the spreadsheet table and record binding through the real main window.
tagwright_test(mainwindow_series_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SeriesBindingTest.cpp
  LIBS tagwright_mainwindow)
# The barcode setting mode's value list through the real main window.
tagwright_test(mainwindow_value_list_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ValueListWindowTest.cpp
  LIBS tagwright_mainwindow tagwright_test_decode Qt6::Test)
