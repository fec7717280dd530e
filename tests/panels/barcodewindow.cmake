find_package(Qt6 REQUIRED COMPONENTS Test)
tagwright_test(panels_barcode_window_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BarcodeWindowEndToEndTest.cpp
  LIBS tagwright_mainwindow tagwright_test_decode Qt6::Test)
target_include_directories(panels_barcode_window_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
