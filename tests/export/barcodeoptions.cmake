find_package(Qt6 REQUIRED COMPONENTS Test)
tagwright_test(export_barcode_options_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ExportBarcodeOptionsTest.cpp
  LIBS tagwright_export Qt6::Test)
