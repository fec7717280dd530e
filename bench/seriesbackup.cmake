tagwright_benchmark(series_backup_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SeriesBackupBench.cpp
  LIBS tagwright_datasources Qt6::Widgets)
target_include_directories(series_backup_benchmark PRIVATE ${PROJECT_SOURCE_DIR}/tests)
