find_package(Qt6 REQUIRED COMPONENTS Test)
# The value list's Create List button through the real main window.
tagwright_test(mainwindow_value_list_generator_tests LEAK_SCAN_WITHOUT_TLS
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ValueListGeneratorWindowTest.cpp
  LIBS tagwright_mainwindow Qt6::Test)
