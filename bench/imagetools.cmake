tagwright_benchmark(filterchain_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FilterChainBench.cpp
  LIBS tagwright_imagetools)
