tagwright_test(platform_undo_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/UndoManagerTest.cpp
  LIBS tagwright_platform)
