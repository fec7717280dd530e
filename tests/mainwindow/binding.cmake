# The data-source section (workbooks written by openpyxl through the data-source tests' Python), the spreadsheet browse and the record list through the real window.
tagwright_test(mainwindow_binding_tests LEAK_SCAN_WITHOUT_TLS
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BindingWindowsTest.cpp
  LIBS tagwright_mainwindow tagwright_datasources_test_support)
