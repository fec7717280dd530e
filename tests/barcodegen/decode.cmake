# The logo read-back walks every level, version and length through two decoders: about two and a
# half minutes under the sanitizers, so its shard is given room on a slower or busier machine.
tagwright_test(barcodegen_decode_tests SHARDS 2 TIMEOUT 900
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/EndToEndDecodeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordThreadsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RasterRoadTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PostalClearanceTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QrLogoDecodeTest.cpp
  LIBS tagwright_barcodegen tagwright_test_decode)
target_compile_definitions(barcodegen_decode_tests PRIVATE TAGWRIGHT_SOURCE_RESOURCES="${PROJECT_SOURCE_DIR}/resources")
