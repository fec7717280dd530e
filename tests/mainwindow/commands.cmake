tagwright_test(mainwindow_command_tests SHARDS 2
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CommandsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HeldDesignTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HelpCommandsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TemplateExportTest.cpp
  LIBS tagwright_designfile_test_support tagwright_mainwindow)
tagwright_test(mainwindow_range_field_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/RangeFieldsTest.cpp
  LIBS tagwright_mainwindow Qt6::PrintSupport Qt6::Test)
target_include_directories(mainwindow_range_field_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
