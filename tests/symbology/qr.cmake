tagwright_test(qr_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/QREncodeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QREncoderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QRMaskChoiceTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QRLogoAreaTest.cpp
  LIBS tagwright_symbology tagwright_test_decode)
