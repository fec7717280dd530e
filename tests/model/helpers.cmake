tagwright_test(model_helper_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/StringHelpersTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileHelpersTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlertsTest.cpp
  LIBS tagwright_model)
