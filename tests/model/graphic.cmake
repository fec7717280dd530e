tagwright_test(model_graphic_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ObservableTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SKTGraphicTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SKTGraphicHandlesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SKTGraphicGroupsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SKTGraphicScriptingTest.cpp
  LIBS tagwright_model)
