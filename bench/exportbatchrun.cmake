# A plain program, not a benchmark: the export alone, for whole-process pairing with zint.
add_executable(export_batch_run ${CMAKE_CURRENT_LIST_DIR}/ExportBatchRun.cpp)
target_link_libraries(export_batch_run PRIVATE tagwright_barcodegen tagwright_export)
