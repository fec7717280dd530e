tagwright_test(mainwindow_wizard_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SizeFieldRulesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CardWizardTest.cpp
  LIBS tagwright_mainwindow Qt6::PrintSupport)
