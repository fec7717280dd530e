# The screenshot tool's pictures of the PDF export window and of a page it writes.
target_sources(tagwright_screenshot PRIVATE ${CMAKE_CURRENT_LIST_DIR}/screenshot/PdfScenarios.cpp)
