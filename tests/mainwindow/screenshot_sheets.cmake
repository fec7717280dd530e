# The screenshot tool's pictures of sheets and of the print window.
target_sources(tagwright_screenshot PRIVATE ${CMAKE_CURRENT_LIST_DIR}/screenshot/SheetScenarios.cpp
                                           ${CMAKE_CURRENT_LIST_DIR}/screenshot/PrintScenarios.cpp)
