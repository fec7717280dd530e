tagwright_test(output_progress_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ProgressRunnerTest.cpp
  LIBS tagwright_progress)
