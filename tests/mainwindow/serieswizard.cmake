# The series wizard, the series generator and the backup window through the real main window.
tagwright_test(mainwindow_series_wizard_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SeriesWizardWindowTest.cpp
  LIBS tagwright_mainwindow)
