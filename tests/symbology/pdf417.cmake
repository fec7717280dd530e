tagwright_test(symbology_pdf417_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Pdf417EncoderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Pdf417ViewTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PalettePngTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DataMatrixPictureTest.cpp
  LIBS tagwright_symbology tagwright_test_decode ZLIB::ZLIB)
