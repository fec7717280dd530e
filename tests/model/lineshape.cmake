tagwright_test(model_lineshape_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SKTLineTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShapePathTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LineShapeDrawingTest.cpp
  LIBS tagwright_model)
