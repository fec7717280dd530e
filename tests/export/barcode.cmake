tagwright_test(export_barcode_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ExportBarcodeTest.cpp
  LIBS tagwright_export tagwright_test_decode)
