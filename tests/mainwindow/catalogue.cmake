tagwright_test(mainwindow_catalogue_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CatalogueReaderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StockLayoutTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StockVendorsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShippedCataloguesTest.cpp
  LIBS tagwright_formats)

# The reader under libFuzzer for a bounded time, seeded by the fixtures and the shipped catalogues.
tagwright_fuzz_target(catalogue_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/CatalogueFuzz.cpp
  LIBS tagwright_formats
  SEEDS_FROM ${PROJECT_SOURCE_DIR}/tests/data/catalogue/*.xml ${PROJECT_SOURCE_DIR}/resources/Formats/pages/*.xml
  DICT ${CMAKE_CURRENT_LIST_DIR}/fuzz/catalogue.dict
  SECONDS 20)
