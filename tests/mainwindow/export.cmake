# LEAK_SCAN_WITHOUT_TLS: these link output (see tests/CMakeLists.txt).
tagwright_test(mainwindow_export_tests LEAK_SCAN_WITHOUT_TLS
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CopyCommandTest.cpp
  LIBS tagwright_mainwindow tagwright_test_decode)
tagwright_test(mainwindow_export_sheet_tests LEAK_SCAN_WITHOUT_TLS
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ExportSheetTest.cpp
  LIBS tagwright_mainwindow)
tagwright_test(mainwindow_export_command_tests SHARDS 2
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ExportCommandTest.cpp
  LIBS tagwright_mainwindow tagwright_test_decode)
tagwright_test(mainwindow_label_batch_tests LEAK_SCAN_WITHOUT_TLS SHARDS 8
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LabelBatchTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GoneSourceTest.cpp
  LIBS tagwright_mainwindow tagwright_test_decode)

find_package(Qt6 REQUIRED COMPONENTS Test)
tagwright_test(mainwindow_barcode_batch_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BarcodeBatchExportTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QrLogoModesTest.cpp
  LIBS tagwright_mainwindow tagwright_test_decode Qt6::Test)
target_compile_definitions(mainwindow_barcode_batch_tests PRIVATE
  TAGWRIGHT_SOURCE_RESOURCES="${PROJECT_SOURCE_DIR}/resources")
tagwright_test(mainwindow_whole_pixel_tests LEAK_SCAN_WITHOUT_TLS
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/WholePixelSymbolsTest.cpp
  LIBS tagwright_mainwindow tagwright_test_decode)
