tagwright_test(mainwindow_catalogue_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CatalogueReaderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StockLayoutTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StockVendorsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShippedCataloguesTest.cpp
  LIBS tagwright_formats)
