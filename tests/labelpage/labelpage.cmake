tagwright_test(labelpage_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LabelPageDrawingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LabelPageSheetTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ControlPlacementTest.cpp
  LIBS tagwright_panels)
