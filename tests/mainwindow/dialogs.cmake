tagwright_test(mainwindow_dialog_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LongMessageBoxTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SmallDialogsTest.cpp
  LIBS tagwright_mainwindow)
