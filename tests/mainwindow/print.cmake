tagwright_test(mainwindow_print_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PrintWindowTest.cpp
  LIBS tagwright_mainwindow Qt6::PrintSupport)
target_include_directories(mainwindow_print_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
