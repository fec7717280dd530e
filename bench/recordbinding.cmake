tagwright_benchmark(recordbinding_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RecordBindingBench.cpp
  LIBS tagwright_datasources)
