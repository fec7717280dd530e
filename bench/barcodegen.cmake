tagwright_benchmark(barcodegen_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BarcodeGenBench.cpp
  LIBS tagwright_barcodegen)
