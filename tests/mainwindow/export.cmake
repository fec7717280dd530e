tagwright_test(mainwindow_export_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CopyCommandTest.cpp
  LIBS tagwright_mainwindow tagwright_test_decode)
