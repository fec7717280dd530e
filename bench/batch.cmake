tagwright_benchmark(batch_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BatchBench.cpp
  LIBS tagwright_barcodegen tagwright_export)
