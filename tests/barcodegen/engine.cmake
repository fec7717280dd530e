tagwright_test(barcodegen_engine_tests SHARDS 2
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SymbologyTableTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MetricsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FactoryTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LogoCacheTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BatchTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ValueFaultTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ValueLineWidthTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SmallestSymbolTest.cpp
  LIBS tagwright_barcodegen tagwright_test_decode)
