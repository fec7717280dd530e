tagwright_test(model_archive_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GraphicArchiveTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GraphicCopyTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GraphicRoundTripDrawingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GraphicPasteboardTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GraphicPropertiesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Card_PropertyTest.cpp
  LIBS tagwright_model)
