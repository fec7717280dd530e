tagwright_benchmark(value_list_import_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ValueListImportBench.cpp
  LIBS tagwright_mainwindow)
