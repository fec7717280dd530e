# The series wizard, the series generator and the backup window through the real main window.
tagwright_test(mainwindow_series_wizard_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SeriesWizardWindowTest.cpp
  LIBS tagwright_mainwindow)
# Its Help buttons open the help document, which the build makes.
add_dependencies(mainwindow_series_wizard_tests tagwright_help_document)
