tagwright_test(model_objects_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SKTTextTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PictureForPathTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SKTImageTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SKTSignatureTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SKTBarcodeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObjectSamplesTest.cpp
  LIBS tagwright_model)
