tagwright_benchmark(qr_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/QRBench.cpp
  LIBS tagwright_symbology)
