# The import wizard and the spreadsheet-to-series window: the line rules of text, CSV, pasted text
# and picture folders, and both windows driven through their controls.
tagwright_test(datasources_series_import_tests SHARDS 5
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ImportValuesTest.cpp ${CMAKE_CURRENT_LIST_DIR}/SeriesImportWindowsTest.cpp
  LIBS tagwright_datasources tagwright_datasources_test_support)
