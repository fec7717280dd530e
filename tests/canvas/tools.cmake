tagwright_test(canvas_tool_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CreationTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BarcodePanelValuesTest.cpp
  LIBS tagwright_canvas tagwright_panels tagwright_barcodegen tagwright_test_decode)
