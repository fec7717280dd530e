tagwright_benchmark(labelexport_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LabelExportBench.cpp
  LIBS tagwright_export tagwright_barcodegen)
