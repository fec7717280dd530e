# The screenshot tool's scenarios of the data-source section and the data windows.
target_sources(tagwright_screenshot PRIVATE ${CMAKE_CURRENT_LIST_DIR}/screenshot/DataSourceScenarios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screenshot/DataSourceWorkbook.cpp)
