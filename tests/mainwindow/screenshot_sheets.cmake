# The screenshot tool's pictures of sheets.
target_sources(tagwright_screenshot PRIVATE ${CMAKE_CURRENT_LIST_DIR}/screenshot/SheetScenarios.cpp)
