find_package(Qt6 REQUIRED COMPONENTS Test)
tagwright_test(platform_seams_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ModalRunnerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FontPanelTest.cpp
  LIBS tagwright_platform Qt6::Test)
