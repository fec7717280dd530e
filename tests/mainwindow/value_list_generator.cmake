# The value list's Create List button through the real main window.
tagwright_test(mainwindow_value_list_generator_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ValueListGeneratorWindowTest.cpp
  LIBS tagwright_mainwindow)
# The same LeakSanitizer cure as the import tests (see export.cmake).
string(REPLACE "print_suppressions=0" "print_suppressions=0:use_tls=0" value_list_generator_test_environment
  "${TAGWRIGHT_TEST_ENVIRONMENT}")
set_tests_properties(mainwindow_value_list_generator_tests PROPERTIES ENVIRONMENT "${value_list_generator_test_environment}")
