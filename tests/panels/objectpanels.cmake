find_package(Qt6 REQUIRED COMPONENTS Test PrintSupport)
tagwright_test(panels_object_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PanelDispatchTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PanelWriteBackTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PanelEndToEndTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PanelPictureTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PanelLabelPageTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PictureChoiceTest.cpp
  LIBS tagwright_mainwindow Qt6::Test Qt6::PrintSupport)
target_include_directories(panels_object_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
