# The import wizard through the real main window: the Series menu and the toolbar, a CSV file and
# a workbook (written by openpyxl) made into series.
tagwright_test(mainwindow_import_wizard_tests LEAK_SCAN_WITHOUT_TLS
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ImportWizardWindowTest.cpp
  LIBS tagwright_mainwindow tagwright_datasources_test_support)
