tagwright_test(mainwindow_templates_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TemplatesTest.cpp
  LIBS tagwright_mainwindow)
