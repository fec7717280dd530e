# The value list's Import, Spreadsheet and Export buttons through the real main window.
tagwright_test(mainwindow_value_list_import_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ValueListImportWindowTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ValueListExportWindowTest.cpp
  LIBS tagwright_mainwindow tagwright_datasources_test_support)
# Links output as the binding tests do, with the same LeakSanitizer cure (see export.cmake).
string(REPLACE "print_suppressions=0" "print_suppressions=0:use_tls=0" value_list_import_test_environment
  "${TAGWRIGHT_TEST_ENVIRONMENT}")
set_tests_properties(mainwindow_value_list_import_tests PROPERTIES ENVIRONMENT "${value_list_import_test_environment}")
# The screenshot tool's pictures of the two import windows.
target_sources(tagwright_screenshot PRIVATE ${CMAKE_CURRENT_LIST_DIR}/screenshot/ValueListImportScenarios.cpp)
