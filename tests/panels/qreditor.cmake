find_package(Qt6 REQUIRED COMPONENTS Test)
tagwright_test(panels_qr_editor_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/QrEditorInDesignTest.cpp
  LIBS tagwright_mainwindow tagwright_test_decode Qt6::Test)
target_include_directories(panels_qr_editor_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)

tagwright_test(panels_barcode_window_sources_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BarcodeWindowSourcesTest.cpp
  LIBS tagwright_mainwindow tagwright_test_decode Qt6::Test)
target_include_directories(panels_barcode_window_sources_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
