tagwright_test(platform_seams_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ModalRunnerTest.cpp
  LIBS tagwright_platform)
