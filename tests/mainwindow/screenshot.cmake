# The screenshot tool: built with the tests, never installed. It also writes the canvas's
# own pictures (--canvas), from the canvas tests' scenarios.
add_executable(tagwright_screenshot ${CMAKE_CURRENT_LIST_DIR}/screenshot/Screenshot.cpp
                                    ${CMAKE_CURRENT_LIST_DIR}/screenshot/RoutingScenarios.cpp
                                    ${CMAKE_CURRENT_LIST_DIR}/screenshot/PanelScenarios.cpp
                                    ${CMAKE_CURRENT_LIST_DIR}/screenshot/LabelPageScenarios.cpp
                                    ${CMAKE_CURRENT_LIST_DIR}/screenshot/NewDesignScenarios.cpp
                                    ${CMAKE_CURRENT_LIST_DIR}/screenshot/DesignFileScenarios.cpp
                                    ${CMAKE_CURRENT_LIST_DIR}/screenshot/ProgressScenarios.cpp
                                    ${CMAKE_CURRENT_LIST_DIR}/screenshot/BarcodePanelScenarios.cpp
                                    ${CMAKE_CURRENT_LIST_DIR}/screenshot/QrKindPictures.cpp
                                    ${CMAKE_CURRENT_LIST_DIR}/screenshot/BarcodeWindowScenarios.cpp
                                    ${CMAKE_CURRENT_LIST_DIR}/screenshot/ValueListScenarios.cpp
                                    ${CMAKE_CURRENT_LIST_DIR}/screenshot/QrEditorScenarios.cpp
                                    ${PROJECT_SOURCE_DIR}/tests/canvas/screenshots/CanvasScreenshots.cpp
                                    ${PROJECT_SOURCE_DIR}/tests/canvas/screenshots/ToolScreenshots.cpp
                                    ${PROJECT_SOURCE_DIR}/tests/canvas/screenshots/CommandScreenshots.cpp)
target_link_libraries(tagwright_screenshot PRIVATE tagwright_designfile_test_support tagwright_mainwindow tagwright_barcodegen)
target_compile_definitions(tagwright_screenshot PRIVATE TAGWRIGHT_SOURCE_RESOURCES="${PROJECT_SOURCE_DIR}/resources")
target_include_directories(tagwright_screenshot PRIVATE ${PROJECT_SOURCE_DIR}/tests)
