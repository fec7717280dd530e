tagwright_benchmark(valuelist_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ValueListBench.cpp
  LIBS tagwright_mainwindow)
