tagwright_test(designfile_setting_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BarcodeSettingRecordTest.cpp
  LIBS tagwright_designfile_test_support tagwright_formats)
