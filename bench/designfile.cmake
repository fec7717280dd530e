tagwright_benchmark(designfile_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DesignFileBench.cpp
  LIBS tagwright_formats)
