tagwright_test(designfile_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DesignFileTestSupport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DesignFileValuesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DesignFileRoundTripTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DesignFileGoldenTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DesignFileFixturesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DesignFileWriteTest.cpp
  LIBS tagwright_formats tagwright_symbology tagwright_test_decode)

# The design-file reader under libFuzzer for a bounded time, built with clang in a folder of
# its own (the first build compiles the platform and model layers and takes a few minutes).
find_program(TAGWRIGHT_CLANGXX clang++)
if(TAGWRIGHT_CLANGXX)
  add_test(NAME designfile_fuzz
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/fuzz/run_designfile_fuzz.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/fuzz/designfile 30)
  set_tests_properties(designfile_fuzz PROPERTIES LABELS fuzz TIMEOUT 1200 ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()
