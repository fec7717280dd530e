tagwright_test(platform_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GeometryTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ColorFontTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DecodeSanityTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PictureTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PictureBoundTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OrderedWorkersTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EveryCoreTest.cpp
  LIBS tagwright_platform tagwright_test_decode ZLIB::ZLIB)
