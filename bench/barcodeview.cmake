tagwright_benchmark(barcodeview_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BarcodeViewBench.cpp
  LIBS tagwright_symbology)
