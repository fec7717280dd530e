tagwright_test(mainwindow_window_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowTest.cpp
  LIBS tagwright_mainwindow)
