# The screenshot tool's template work: our shipped template set and the templates pane.
target_sources(tagwright_screenshot PRIVATE ${CMAKE_CURRENT_LIST_DIR}/screenshot/TemplateScenarios.cpp)
target_link_libraries(tagwright_screenshot PRIVATE tagwright_qrcontent)
