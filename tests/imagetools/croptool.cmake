find_package(Qt6 REQUIRED COMPONENTS Test)
tagwright_test(imagetools_croptool_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CroppingToolTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CropBatchTest.cpp
  LIBS tagwright_imagetools Qt6::Test)
target_include_directories(imagetools_croptool_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_compile_definitions(imagetools_croptool_tests PRIVATE
  TAGWRIGHT_FETCH_ASTRONAUT="${CMAKE_CURRENT_LIST_DIR}/fetch_astronaut.sh"
  TAGWRIGHT_TEST_DATA="${CMAKE_BINARY_DIR}/test-data")
