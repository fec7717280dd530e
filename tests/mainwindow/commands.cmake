tagwright_test(mainwindow_command_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CommandsTest.cpp
  LIBS tagwright_mainwindow)
