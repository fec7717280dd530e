tagwright_test(progress_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ProgressRunnerTest.cpp
  LIBS tagwright_progress)
