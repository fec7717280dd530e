find_package(Qt6 REQUIRED COMPONENTS Test)
# The series generator's rules, widget-free.
tagwright_test(series_generator_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SeriesGeneratorTest.cpp
  LIBS tagwright_datasources)
# The series wizard, the generator window and the backup window, driven through their controls.
tagwright_test(series_wizard_tests SHARDS 2
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GenerateListTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BatchWizardTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BackupRestoreTest.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/RefusedExclusiveRename.cpp
  LIBS tagwright_datasources tagwright_datasources_test_support Qt6::Test)
