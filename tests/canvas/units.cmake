tagwright_test(canvas_units_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/UnitsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UnitFieldsTest.cpp
  LIBS tagwright_canvas)
