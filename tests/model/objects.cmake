tagwright_test(model_objects_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SKTTextTest.cpp
  LIBS tagwright_model)
