tagwright_test(imagetools_library_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ImageLibraryTest.cpp
  LIBS tagwright_imagetools)
target_include_directories(imagetools_library_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
