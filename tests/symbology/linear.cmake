tagwright_test(symbology_linear_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/linear/LinearBaseTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/linear/UpcEanTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/linear/Code128Test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/linear/Code39Test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/linear/NumericSymbologiesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/linear/PostalTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/linear/AwkwardValuesTest.cpp
  LIBS tagwright_symbology tagwright_test_decode)
