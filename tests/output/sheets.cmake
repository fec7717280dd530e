tagwright_test(output_sheet_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SheetPlanTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrintingViewTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SamplePreviewTest.cpp
  LIBS tagwright_output tagwright_barcodegen)
