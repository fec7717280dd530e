tagwright_test(canvas_undo_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SnapshotUndoTest.cpp
  LIBS tagwright_canvas tagwright_panels)
