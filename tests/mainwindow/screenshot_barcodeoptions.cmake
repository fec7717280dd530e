# The barcode export options window's pictures in the screenshot tool.
target_sources(tagwright_screenshot PRIVATE ${CMAKE_CURRENT_LIST_DIR}/screenshot/BarcodeExportOptionsScenarios.cpp)
