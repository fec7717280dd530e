# Development tool, built with the tests and never installed: canvas_screenshots <folder>.
add_executable(canvas_screenshots ${CMAKE_CURRENT_LIST_DIR}/screenshots/CanvasScreenshots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screenshots/ToolScreenshots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screenshots/CommandScreenshots.cpp)
target_link_libraries(canvas_screenshots PRIVATE tagwright_canvas tagwright_panels tagwright_barcodegen)
