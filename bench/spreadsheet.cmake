find_program(TAGWRIGHT_BENCH_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
tagwright_benchmark(spreadsheet_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SpreadsheetBench.cpp
  LIBS tagwright_datasources)
target_compile_definitions(spreadsheet_benchmark PRIVATE
  TAGWRIGHT_PYTHON="${TAGWRIGHT_BENCH_PYTHON3}" BENCH_DIR="${CMAKE_CURRENT_LIST_DIR}")
tagwright_benchmark(spreadsheet_import_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SpreadsheetImportBench.cpp
  LIBS tagwright_datasources)
target_compile_definitions(spreadsheet_import_benchmark PRIVATE
  TAGWRIGHT_PYTHON="${TAGWRIGHT_BENCH_PYTHON3}" BENCH_DIR="${CMAKE_CURRENT_LIST_DIR}")
