tagwright_test(canvas_view_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CanvasCachingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CanvasDrawingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CanvasRedisplayTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GridOptionsTest.cpp
  LIBS tagwright_canvas tagwright_panels)
