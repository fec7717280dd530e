tagwright_test(platform_drawing_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PathTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StrokeFillTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PictureDrawingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RasterCacheGatheringTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShadowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawingDevicesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CompactPngTest.cpp
  LIBS tagwright_platform)
