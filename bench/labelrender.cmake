tagwright_benchmark(labelrender_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LabelRenderBench.cpp
  LIBS tagwright_canvas)
