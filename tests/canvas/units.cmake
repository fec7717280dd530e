tagwright_test(canvas_units_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/UnitsTest.cpp
  LIBS tagwright_canvas)
