# The screenshot tool's scenarios of the program's own modal windows.
target_sources(tagwright_screenshot PRIVATE ${CMAKE_CURRENT_LIST_DIR}/screenshot/DialogScenarios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screenshot/WizardScenarios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screenshot/ImageToolPictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screenshot/ImageToolScenarios.cpp)
