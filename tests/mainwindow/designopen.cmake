find_package(Qt6 REQUIRED COMPONENTS Test)
# The save-changes prompt as a table, without a window.
tagwright_test(mainwindow_save_prompt_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SaveChangesPromptTest.cpp
  LIBS tagwright_mainwindow)

# Design files through the real main window: save, open, hand-over, prompts, bad files.
tagwright_test(mainwindow_design_open_tests SHARDS 2
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DesignOpenTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UnsavedWorkTest.cpp
  LIBS tagwright_designfile_test_support tagwright_mainwindow tagwright_test_decode Qt6::Test)
