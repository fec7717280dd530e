tagwright_test(mainwindow_editcommands_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditCommandsTest.cpp
  LIBS tagwright_mainwindow)
