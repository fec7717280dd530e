# The crop tool through the real main window.
find_package(Qt6 REQUIRED COMPONENTS Test)
tagwright_test(mainwindow_croptool_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CropToolTest.cpp
  LIBS tagwright_mainwindow Qt6::Test)
target_include_directories(mainwindow_croptool_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
