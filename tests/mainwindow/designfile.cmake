tagwright_test(designfile_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DesignFileValuesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DesignFileRoundTripTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DesignFileGoldenTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DesignFileFixturesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DesignFileWriteTest.cpp
  LIBS tagwright_designfile_test_support tagwright_formats tagwright_barcodegen tagwright_symbology tagwright_test_decode)

# The design-file reader under libFuzzer for a bounded time, seeded by the golden design files.
tagwright_fuzz_target(designfile_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/DesignFileFuzz.cpp
  LIBS tagwright_formats
  SEEDS_FROM ${PROJECT_SOURCE_DIR}/tests/data/designfile/*.plist
  DICT ${PROJECT_SOURCE_DIR}/tests/fuzz/plist.dict
  SECONDS 30
  MAX_LEN 262144
  INPUT_TIMEOUT 20)
