tagwright_test(mainwindow_sheet_job_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SheetJobTest.cpp
  LIBS tagwright_mainwindow Qt6::PrintSupport)
target_include_directories(mainwindow_sheet_job_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
