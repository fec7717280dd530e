tagwright_test(canvas_geometry_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GridTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GeometryCoreTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlacementPictureTest.cpp
  LIBS tagwright_canvas)
