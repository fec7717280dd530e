tagwright_benchmark(series_generator_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SeriesGeneratorBench.cpp
  LIBS tagwright_datasources)
