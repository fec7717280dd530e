tagwright_test(canvas_rendering_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RenderingTest.cpp
  LIBS tagwright_canvas tagwright_panels)
