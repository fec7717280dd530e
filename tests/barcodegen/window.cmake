tagwright_test(barcodegen_window_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BarcodeWindowTest.cpp ${CMAKE_CURRENT_LIST_DIR}/BarcodeWindowHandlersTest.cpp
  LIBS tagwright_barcodewindow tagwright_test_decode)
target_compile_definitions(barcodegen_window_tests PRIVATE TAGWRIGHT_SOURCE_RESOURCES="${PROJECT_SOURCE_DIR}/resources")
