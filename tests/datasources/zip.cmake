tagwright_test(zip_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ZipTest.cpp
  LIBS tagwright_datasources tagwright_datasources_test_support)
