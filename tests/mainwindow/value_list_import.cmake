# The value list's Import, Spreadsheet and Export buttons through the real main window.
tagwright_test(mainwindow_value_list_import_tests LEAK_SCAN_WITHOUT_TLS
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ValueListImportWindowTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ValueListExportWindowTest.cpp
  LIBS tagwright_mainwindow tagwright_datasources_test_support)
# The screenshot tool's pictures of the two import windows.
target_sources(tagwright_screenshot PRIVATE ${CMAKE_CURRENT_LIST_DIR}/screenshot/ValueListImportScenarios.cpp)
