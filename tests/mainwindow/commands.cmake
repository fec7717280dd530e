tagwright_test(mainwindow_command_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CommandsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TemplateExportTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DesignFileTestSupport.cpp
  LIBS tagwright_mainwindow)
