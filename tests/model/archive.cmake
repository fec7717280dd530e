tagwright_test(model_archive_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GraphicArchiveTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GraphicCopyTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GraphicRoundTripDrawingTest.cpp
  LIBS tagwright_model)
