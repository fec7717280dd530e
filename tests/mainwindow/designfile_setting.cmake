tagwright_test(designfile_setting_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DesignFileTestSupport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BarcodeSettingRecordTest.cpp
  LIBS tagwright_formats)
