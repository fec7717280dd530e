# The import wizard through the real main window: the Series menu and the toolbar, a CSV file and
# a workbook (written by openpyxl) made into series.
tagwright_test(mainwindow_import_wizard_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ImportWizardWindowTest.cpp
  LIBS tagwright_mainwindow tagwright_datasources_test_support)
# Links output as the binding tests do, with the same LeakSanitizer cure (see export.cmake).
string(REPLACE "print_suppressions=0" "print_suppressions=0:use_tls=0" import_wizard_test_environment
  "${TAGWRIGHT_TEST_ENVIRONMENT}")
set_tests_properties(mainwindow_import_wizard_tests PROPERTIES ENVIRONMENT "${import_wizard_test_environment}")
