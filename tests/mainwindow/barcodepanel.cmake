tagwright_test(mainwindow_barcodepanel_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BarcodeSettingPanelTest.cpp
  LIBS tagwright_mainwindow tagwright_test_decode)
