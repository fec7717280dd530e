tagwright_test(canvas_edit_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PasteboardTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ArrangementTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowCommandsTest.cpp
  LIBS tagwright_canvas tagwright_panels tagwright_barcodegen)
