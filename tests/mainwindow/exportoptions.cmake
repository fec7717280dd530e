tagwright_test(mainwindow_export_options_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ExportBarcodeOptionsWindowTest.cpp
  LIBS tagwright_mainwindow)
