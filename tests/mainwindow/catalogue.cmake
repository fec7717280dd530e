tagwright_test(mainwindow_catalogue_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CatalogueReaderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StockLayoutTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StockVendorsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShippedCataloguesTest.cpp
  LIBS tagwright_formats)

# The reader under libFuzzer for a bounded time, built with clang in a folder of its own.
find_program(TAGWRIGHT_CLANGXX clang++)
if(TAGWRIGHT_CLANGXX)
  add_test(NAME catalogue_fuzz
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/catalogue_fuzz/run_fuzz.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/fuzz/catalogue 20)
  # Most of the time goes into the first clang build; the run itself is bounded above.
  set_tests_properties(catalogue_fuzz PROPERTIES LABELS fuzz TIMEOUT 480)
endif()
