tagwright_benchmark(designspeed_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DesignSpeedBench.cpp
  LIBS tagwright_mainwindow tagwright_formats tagwright_barcodegen)
