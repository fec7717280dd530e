# The screenshot tool's scenarios of the series wizard, the series generator and the backup window.
target_sources(tagwright_screenshot PRIVATE ${CMAKE_CURRENT_LIST_DIR}/screenshot/SeriesWizardScenarios.cpp)
