find_program(TAGWRIGHT_BENCH_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
tagwright_benchmark(series_import_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SeriesImportBench.cpp
  LIBS tagwright_datasources tagwright_export tagwright_imagetools tagwright_mainwindow Qt6::Widgets)
target_include_directories(series_import_benchmark PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_compile_definitions(series_import_benchmark PRIVATE
  TAGWRIGHT_PYTHON="${TAGWRIGHT_BENCH_PYTHON3}" BENCH_DIR="${CMAKE_CURRENT_LIST_DIR}")
