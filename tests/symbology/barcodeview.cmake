tagwright_test(barcodeview_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/barcodeview/LinearLayoutTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/barcodeview/TwoDLayoutTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/barcodeview/OffscreenViewTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/barcodeview/ViewDecodeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/barcodeview/DigitGlyphsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/barcodeview/PostalPictureTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/barcodeview/ScriptsWithoutAFontTest.cpp
  LIBS tagwright_symbology tagwright_test_decode)
