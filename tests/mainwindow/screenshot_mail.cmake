# The screenshot tool's scenarios of the mail windows.
target_sources(tagwright_screenshot PRIVATE ${CMAKE_CURRENT_LIST_DIR}/screenshot/MailScenarios.cpp)
