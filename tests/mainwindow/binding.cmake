# The data-source section (workbooks written by openpyxl through the data-source tests' Python), the spreadsheet browse and the record list through the real window.
tagwright_test(mainwindow_binding_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BindingWindowsTest.cpp
  LIBS tagwright_mainwindow tagwright_datasources_test_support)
# Links output (libcurl, libsecret) as the export tests do: the same LeakSanitizer exit crash on a
# dynamic thread-local slot, and the same cure (see export.cmake).
string(REPLACE "print_suppressions=0" "print_suppressions=0:use_tls=0" binding_test_environment
  "${TAGWRIGHT_TEST_ENVIRONMENT}")
set_tests_properties(mainwindow_binding_tests PROPERTIES ENVIRONMENT "${binding_test_environment}")
