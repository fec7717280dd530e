find_package(Qt6 REQUIRED COMPONENTS Test)
tagwright_test(imagetools_crop_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CropSelectorTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CropCanvasTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CropOperationsTest.cpp
  LIBS tagwright_imagetools Qt6::Test)
target_include_directories(imagetools_crop_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
# The face photograph is fetched once into the build tree (see the script).
target_compile_definitions(imagetools_crop_tests PRIVATE
  TAGWRIGHT_FETCH_ASTRONAUT="${CMAKE_CURRENT_LIST_DIR}/fetch_astronaut.sh"
  TAGWRIGHT_TEST_DATA="${CMAKE_BINARY_DIR}/test-data")
