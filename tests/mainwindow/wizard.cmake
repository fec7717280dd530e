find_package(Qt6 REQUIRED COMPONENTS Test)
tagwright_test(mainwindow_wizard_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SizeFieldRulesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CardWizardTest.cpp
  LIBS tagwright_mainwindow Qt6::PrintSupport Qt6::Test)
tagwright_test(mainwindow_start_window_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/StartWindowTest.cpp
  LIBS tagwright_mainwindow)
