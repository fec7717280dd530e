tagwright_benchmark(export_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ExportBench.cpp
  LIBS tagwright_export tagwright_symbology)
