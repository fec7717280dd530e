tagwright_test(output_sheet_layout_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FittingPassTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrinterValuesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PaperNamesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CellPlacementTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlignmentTest.cpp
  LIBS tagwright_output)

# A development tool, not a test: paints the cells of each placement case on a sheet and
# saves the pictures beside itself, to be looked at.
add_executable(output_placement_pictures ${CMAKE_CURRENT_LIST_DIR}/PlacementPictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlacementCases.cpp)
target_link_libraries(output_placement_pictures PRIVATE tagwright_output)
target_sources(output_sheet_layout_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/PlacementCases.cpp)
