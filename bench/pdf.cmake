tagwright_benchmark(pdf_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PdfBench.cpp
  LIBS tagwright_output tagwright_barcodegen tagwright_datasources)
