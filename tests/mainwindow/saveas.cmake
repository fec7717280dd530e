# Save As through the real main window: names typed without their extension.
tagwright_test(mainwindow_save_as_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SaveAsNameTest.cpp
  LIBS tagwright_mainwindow)
target_include_directories(mainwindow_save_as_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
