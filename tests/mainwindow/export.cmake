tagwright_test(mainwindow_export_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CopyCommandTest.cpp
  LIBS tagwright_mainwindow tagwright_test_decode)
tagwright_test(mainwindow_export_sheet_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ExportSheetTest.cpp
  LIBS tagwright_mainwindow)
tagwright_test(mainwindow_export_command_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ExportCommandTest.cpp
  LIBS tagwright_mainwindow tagwright_test_decode)
