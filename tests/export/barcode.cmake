tagwright_test(export_barcode_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ExportBarcodeTest.cpp
  LIBS tagwright_export tagwright_test_decode)
tagwright_test(export_value_list_import_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ValueListImportTest.cpp
  LIBS tagwright_export)
tagwright_test(export_value_list_export_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ValueListExportTest.cpp
  LIBS tagwright_export tagwright_datasources_test_support)
tagwright_test(export_barcode_batch_tests SHARDS 2
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ExportBarcodeBatchTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BatchFilesTest.cpp
  LIBS tagwright_export tagwright_test_decode)
