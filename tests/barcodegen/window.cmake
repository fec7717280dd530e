tagwright_test(barcodegen_window_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BarcodeWindowTest.cpp
  LIBS tagwright_barcodewindow)
